// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Gbk.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "files/Utf8.h"

namespace kd72 {

namespace {

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    Recoded convert(std::string_view input)
    {
        Recoded result;
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char buffer[4096];
        while (inLeft > 0) {
            char* out = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t rc = iconv(cd_, &in, &inLeft, &out, &outLeft);
            result.text.append(buffer, static_cast<std::size_t>(out - buffer));
            if (rc == static_cast<std::size_t>(-1) && errno != E2BIG) {
                // EILSEQ: not convertible; EINVAL: cut off at the end.
                result.failedAt = static_cast<std::size_t>(in - input.data());
                return result;
            }
        }
        return result;
    }

private:
    iconv_t cd_;
};

// glibc's CP936 is Windows' code page 936, the euro sign at 0x80 included.
constexpr const char* CodePage936 = "CP936";

// ASCII reads the same in both: no converter is opened for it, which makes a
// file of many short lines quick to read.
bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

Recoded recode(std::string_view text, const char* to, const char* from)
{
    if (isAscii(text))
        return {std::string(text)};
    return Converter(to, from).convert(text);
}

}  // namespace

Recoded gbkToUtf8(std::string_view gbk) { return recode(gbk, "UTF-8", CodePage936); }

Recoded utf8ToGbk(std::string_view utf8) { return recode(utf8, CodePage936, "UTF-8"); }

std::string withCodePage936Form(std::string_view utf8)
{
    if (utf8ToGbk(utf8).ok())
        return std::string(utf8);
    std::string kept;
    for (std::string_view rest = utf8; !rest.empty(); rest = utf8Skip(rest, 1)) {
        const std::string_view character = utf8Prefix(rest, 1);
        kept += utf8ToGbk(character).ok() ? character : std::string_view("?");
    }
    return kept;
}

}  // namespace kd72
