#pragma once

#include <QString>

#include <memory>

#include "model/Workspace.h"
#include "ui/ModalSteps.h"

namespace kd72::ui {

class TR_and_W;
class TaboutForm;
class Tform1;
class Tmessage1;
class TransferBackend;

// The program's four windows, created in their fixed order around the one
// workspace they show: the main window first (it reads the settings file),
// then the about window, the transfer dialog and the confirmation dialog.
// The language pack is loaded when the main window is first shown, so all
// four are translated.
class ProgramWindows {
public:
    ProgramWindows(TransferBackend& backend, QString programDir, ModalSteps steps = ModalSteps::real());
    ~ProgramWindows();

    Workspace& workspace() { return ws_; }
    Tform1& form1() const { return *form1_; }
    TaboutForm& aboutForm() const;
    TR_and_W& transferDialog() const;
    Tmessage1& messageDialog() const;

private:
    Workspace ws_;
    std::unique_ptr<Tform1> form1_;
};

}  // namespace kd72::ui
