// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Hanmire developers
//
// hangul-font: checks, dumps and renders the program's jamo font from the
// command line, with the program's own reader and renderer.
//
//   hangul-font check [FILE]
//   hangul-font dump [--font FILE]
//   hangul-font render [--font FILE] --hex "5F B0 A2 B4" [--png FILE [--scale K]]
//   hangul-font encode TEXT
//   hangul-font decode HEX
#include "hangul/codedtext.h"
#include "hangul/glyphfont.h"
#include "hangul/jamounicode.h"
#include "hangul/pixelgrid.h"
#include "platform/assetpath.h"
#include "platform/errors.h"
#include "platform/textfile.h"
#include "pngwriter.h"

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

namespace {

using namespace hangul;

constexpr int GridHeight = 17; // a lone consonant reaches DrawY + 16

struct UsageError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

const char* const Usage
    = "usage:\n"
      "  hangul-font check [FILE]\n"
      "  hangul-font dump [--font FILE]\n"
      "  hangul-font render [--font FILE] --hex \"5F B0 A2 B4\" [--png FILE [--scale K]]\n"
      "  hangul-font encode TEXT\n"
      "  hangul-font decode HEX\n";

std::string hexBytes(std::string_view bytes)
{
    std::string text;
    char digits[4];
    for (const char b : bytes) {
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned char>(b));
        text += (text.empty() ? "" : " ") + std::string(digits);
    }
    return text;
}

std::string parseHex(const std::string& text)
{
    std::istringstream words(text);
    std::string word, bytes;
    while (words >> word) {
        std::int32_t value = 0;
        if (word.size() > 2 || !platform::parseInteger("$" + word, value))
            throw UsageError("'" + word + "' is not a byte in hexadecimal");
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Row lines of the font file, by the same walk InitHangulFont takes: the
// 1-based line numbers of every row line in file order.
std::vector<int> rowLineNumbers()
{
    std::vector<int> lines;
    int line = 1; // title
    for (const auto& [glyphs, rows] : FontFileSections) {
        if (line > 1)
            ++line; // section title
        for (int g = 0; g < glyphs; ++g) {
            ++line; // heading
            for (int r = 0; r < rows; ++r)
                lines.push_back(++line);
        }
    }
    return lines;
}

// The font file and how it was chosen: given by the user, or the program's
// own default, which is only found from inside the run folder.
struct FontFile
{
    std::string path;
    bool defaulted;
};

// Names the file that was tried and, for a relative path, the folder it was
// looked for in, which the error's own file line does not say (the tool
// prints the message alone); with the default path, points to --font.
std::string triedFile(const FontFile& font)
{
    const std::string resolved = platform::resolveAssetPath(font.path);
    std::string text = "file: " + resolved;
    std::error_code error;
    if (std::filesystem::path(resolved).is_relative())
        text += " (in " + std::filesystem::current_path(error).string() + ")";
    if (font.defaulted)
        text += "\nname the font file with --font FILE";
    return text;
}

// InitHangulFont, with a failure to open or read the file naming the file.
void loadFont(const FontFile& font)
{
    try {
        InitHangulFont(font.path.c_str());
    } catch (const platform::InOutError& error) {
        throw std::runtime_error(platform::errorBoxText(error.message()) + "\n" + triedFile(font));
    }
}

int check(const FontFile& font)
{
    const std::string& path = font.path;
    // Load with the program's own routine, then find the line at fault by
    // reading the same lines again.
    try {
        InitHangulFont(path.c_str());
    } catch (const platform::InOutError& error) {
        std::cout << platform::errorBoxText(error.message()) << "\n" << triedFile(font) << "\n";
        return 1;
    } catch (const platform::ConvertError& error) {
        platform::TextFile file(platform::resolveAssetPath(path));
        int current = 0;
        for (const int line : rowLineNumbers()) {
            while (current < line - 1) {
                file.skipLine();
                ++current;
            }
            const std::string text = file.readLine();
            ++current;
            std::int32_t value = 0;
            if (!platform::parseInteger("$" + text, value)) {
                std::cout << platform::errorBoxText(error.message()) << "\nline " << line << "\n";
                return 1;
            }
        }
        std::cout << platform::errorBoxText(error.message()) << "\n";
        return 1;
    }
    std::cout << "ok " << rowLineNumbers().size() << "\n";
    return 0;
}

// Unsigned 32-bit hexadecimal, upper case, no leading zeros: -1 is FFFFFFFF.
std::string hexWord(std::int32_t value)
{
    char digits[12];
    std::snprintf(digits, sizeof digits, "%X", static_cast<std::uint32_t>(value));
    return digits;
}

// One line per entry: name, index, then the rows (a selector has one "row").
template <typename Set> void dumpSet(const char* name, const Set& set)
{
    for (std::size_t index = 0; index < set.size(); ++index) {
        std::cout << name << " " << index;
        if constexpr (std::is_integral_v<typename Set::value_type>)
            std::cout << " " << hexWord(set[index]);
        else
            for (const GlyphRow row : set[index])
                std::cout << " " << hexWord(row);
        std::cout << "\n";
    }
}

int dump(const FontFile& font)
{
    loadFont(font);
    dumpSet("ConsonantGlyphs", ConsonantGlyphs);
    dumpSet("InitialLv", InitialLv);
    dumpSet("VowelLv", VowelLv);
    dumpSet("InitialWv", InitialWv);
    dumpSet("VowelWv", VowelWv);
    dumpSet("InitialCv", InitialCv);
    dumpSet("CompoundStroke", CompoundStroke);
    dumpSet("FinalGlyphs", FinalGlyphs);
    dumpSet("InitialLvF", InitialLvF);
    dumpSet("VowelLvF", VowelLvF);
    dumpSet("InitialWvF", InitialWvF);
    dumpSet("VowelWvF", VowelWvF);
    dumpSet("InitialCvF", InitialCvF);
    dumpSet("CompoundStrokeF", CompoundStrokeF);
    dumpSet("HalfFinalGlyphs", HalfFinalGlyphs);
    dumpSet("CompoundToLv", CompoundToLv);
    dumpSet("CompoundToStroke", CompoundToStroke);
    return 0;
}

int render(const FontFile& font, const std::string& coded, const std::string& png, int scale)
{
    loadFont(font);

    // Measure on a throw-away grid first, so the picture is as wide as the text.
    PixelGrid measure(0, 0);
    DrawX = 0;
    DrawY = 0;
    DrawHangulText(measure, coded, clBlack);
    const int width = std::max(DrawX, 1);

    PixelGrid grid(width, GridHeight);
    DrawX = 0;
    DrawY = 0;
    DrawHangulText(grid, coded, clBlack);

    if (!png.empty()) {
        tools::writePng(png, grid, scale);
        return 0;
    }
    for (const std::string& row : grid.toAscii())
        std::cout << row << "\n";
    for (const auto& call : grid.textCalls())
        std::cout << "text " << call.x << " " << call.y << " " << hexBytes(call.text) << "\n";
    std::cout << "DrawX " << DrawX << "\n";
    return 0;
}

int run(const std::vector<std::string>& args)
{
    if (args.empty())
        throw UsageError("no command given");
    const std::string& command = args[0];
    FontFile font { FontFilePath, true };
    std::string hex, png;
    int scale = 1;
    bool hexGiven = false;
    std::vector<std::string> positional;
    for (std::size_t i = 1; i < args.size(); ++i) {
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size())
                throw UsageError(args[i] + " needs a value");
            return args[++i];
        };
        if (args[i] == "--font")
            font = { value(), false };
        else if (args[i] == "--hex")
            hex = value(), hexGiven = true;
        else if (args[i] == "--png")
            png = value();
        else if (args[i] == "--scale") {
            std::int32_t k = 0;
            if (!platform::parseInteger(value(), k) || k < 1 || k > 64)
                throw UsageError("--scale takes a whole number from 1 to 64");
            scale = k;
        } else
            positional.push_back(args[i]);
    }

    if (command == "check" && positional.size() <= 1)
        return check(positional.empty() ? font : FontFile { positional[0], false });
    if (command == "dump" && positional.empty())
        return dump(font);
    if (command == "render" && positional.empty() && hexGiven)
        return render(font, parseHex(hex), png, scale);
    if (command == "encode" && positional.size() == 1) {
        std::cout << hexBytes(encodeJamo(positional[0])) << "\n";
        return 0;
    }
    if (command == "decode" && positional.size() == 1) {
        std::cout << decodeJamo(parseHex(positional[0])) << "\n";
        return 0;
    }
    throw UsageError("unknown command or wrong arguments");
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "hangul-font: " << error.what() << "\n" << Usage;
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "hangul-font: " << error.what() << "\n";
        return 1;
    }
}
