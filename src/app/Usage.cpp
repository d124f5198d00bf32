// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Usage.h"

namespace kd72 {

// Returns one literal, so the pointer stays valid for the whole run and the caller neither copies
// nor frees it. The text ends in a newline, so it can be written out as it is.
const char* programUsage()
{
    // The compiler joins adjacent literals into one string, and each piece carries its own
    // newline. Option lines are indented with spaces so that they line up under their verb, and
    // changing one verb's lines can misalign its neighbours. Of the window's options, only
    // --simulated-radio is described here. --quit-after-first-paint and --screenshots, which
    // parseWindowArgs also accepts, are left out of the text.
    return "usage: kd72 [--simulated-radio]\n"
           "       kd72 read  --port PORT [--single-head] [--fast] [--lang N] -o OUT.r40\n"
           "       kd72 write --port PORT [--single-head] [--fast] [--password DDDDDD]\n"
           "                  [--verify] [--strict] IN.r40\n"
           "       kd72 sim   [--single-head] [--image FILE] [--pace]\n"
           "       kd72 export IN.r40 -o OUT.csv\n"
           "       kd72 import IN.csv -o OUT.r40 [--lang N] [--skip-bad] [--renumber] [--replace]\n"
           "       kd72 pack  --to-text FILE.dll\n"
           "       kd72 ports\n"
           "       kd72 --help | --version\n"
           "\n"
           "Without a verb the program opens its window.\n"
           "  --simulated-radio   a built-in simulated radio answers on every COM port\n"
           "read   reads the radio into the channel file OUT.r40\n"
           "         --lang N          file language: 1 Chinese, 2 English, 3 Traditional Chinese\n"
           "write  writes the channel file IN.r40 (- for standard input) into the radio\n"
           "         --password DDDDDD also sets the radio's six-digit password\n"
           "         --verify          reads the radio back and compares what was written\n"
           "         --strict          refuses frequencies outside the band in force\n"
           "                           (otherwise they are listed and written)\n"
           "sim    serves a simulated radio on a pseudo-terminal and prints its path\n"
           "         --image FILE      keeps the radio's memory in FILE\n"
           "         --pace            bytes take the time they take at 9600 baud\n"
           "export writes the channels of IN.r40 as the CSV file OUT.csv\n"
           "import reads the channels of IN.csv (a CSV file of this or another program)\n"
           "       into the channel file OUT.r40, in the band in force; an existing OUT.r40\n"
           "       keeps its options, bands and password, and only its channels are replaced;\n"
           "       it writes nothing when a line cannot be used, and lists each such line\n"
           "         --lang N          file language, as for read\n"
           "         --skip-bad        imports the usable lines all the same\n"
           "         --renumber        channels from 1 in file order, not at their Location\n"
           "         --replace         a new OUT.r40 with the default options\n"
           "pack   prints a language pack made for the Windows program (a resource\n"
           "       library) as a text pack, on standard output; where it holds several\n"
           "       languages, the one its name says (Chinese, english, Taiwan)\n"
           "ports  lists the serial ports: which of COM1..COM4 each one is, whether\n"
           "       you may open it, what it is and its stable /dev/serial/by-id name\n"
           "PORT is COM1..COM4 (devices of the settings file), a device path, or sim;\n"
           "--single-head is the single-head cable (dual-head otherwise); --fast ends\n"
           "every wait as soon as the radio's reply is complete.\n";
}

}  // namespace kd72
