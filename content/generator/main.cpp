// content_gen: turns design sheets into C++ at build time.
//   content_gen sheet <Sheet.tsv> <out.h> <out.cpp>
//   content_gen list <out.cpp> <SheetName>...
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "content/generator/CodeWriter.h"
#include "content/generator/SheetReader.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are, so the comparison in WriteIfChanged is exact.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SheetError("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Leaves an unchanged file alone so its dependants are not rebuilt.
void WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
    // With an error_code the test does not throw; if it fails, the file counts as absent and the
    // write goes ahead.
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored)) {
        if (ReadFile(path) == text) return;
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw SheetError("cannot write " + path.string());
}

int Usage() {
    std::cerr << "usage: content_gen sheet <Sheet.tsv> <out.h> <out.cpp>\n"
                 "       content_gen list <out.cpp> <SheetName>...\n";
    // Differs from the 1 of a failed run, so a build can tell a wrong call apart.
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    try {
        if (args[0] == "sheet" && args.size() == 4) {
            std::filesystem::path sheetPath = args[1];
            try {
                // The file name without its extension becomes the class name. The whole sheet is
                // read before the first write, so a malformed one leaves both outputs as they
                // were.
                Sheet sheet = SheetReader::Read(ReadFile(sheetPath), sheetPath.stem().string());
                WriteIfChanged(args[2], CodeWriter::Header(sheet));
                WriteIfChanged(args[3], CodeWriter::Source(sheet));
            } catch (const SheetError& e) {
                throw SheetError(sheetPath.string() + ": " + e.what());
            }
            return 0;
        }
        if (args[0] == "list" && args.size() >= 2) {
            // No names at all is accepted and gives an empty table list.
            std::vector<std::string> names(args.begin() + 2, args.end());
            WriteIfChanged(args[1], CodeWriter::TableList(names));
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "content_gen: " << e.what() << '\n';
        return 1;
    }
    return Usage();
}
