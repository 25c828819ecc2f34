// Loads arbitrary bytes as a configuration file and looks keys up: plain entries, key
// references and selector blocks, with an overriding parent store in the way. The same bytes
// read as entries as they are written must rewrite to a file that reads the same.
#include "CFG/CFG.h"
#include "FuzzSupport.h"
#include "Util/ConversionError.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const std::string& scratchFile() {
    static const std::string l_path = "/tmp/tarvel-fuzz-cfg-" + std::to_string(getpid()) + ".cfg";
    return l_path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string& path = scratchFile();
    FuzzSupport::writeFile(path, data, size);

    CFG::Info overrides;
    overrides.add("SEL", "a");
    overrides.add("REF", "::A::");
    CFG::Info info(path, &overrides);
    CFG::Info plain;
    const bool parsed = plain.addConfig(path);
    CFG::WrittenEntries written;
    const CFG::WrittenEntries::Status status = written.read(path);
    std::remove(path.c_str());

    // A file the store rejects is never taken as read; the entries of one that is, written one
    // after the other and followed by one more, read as the file does.
    FuzzSupport::check(parsed || status != CFG::WrittenEntries::Status::READ);
    if (status == CFG::WrittenEntries::Status::READ) {
        // The one more is a key that the file does not mention.
        const std::string input(reinterpret_cast<const char*>(data), size);
        std::string after = "AFTER";
        while (input.find(after) != std::string::npos) {
            after += "_";
        }
        std::string rewritten;
        for (const auto& entry : written.entries()) {
            rewritten += entry.second;
        }
        rewritten += after + " == after\n";
        FuzzSupport::writeFile(path, rewritten.data(), rewritten.size());
        const CFG::Info again(path);
        std::remove(path.c_str());
        std::vector<std::string> plainKeys;
        plain.keys(plainKeys);
        for (const std::string& key : plainKeys) {
            FuzzSupport::check(again.get(key) == plain.get(key));
        }
        FuzzSupport::check(again.get(after) == "after");
    }

    std::vector<std::string> keys;
    info.keys(keys);
    for (const std::string& key : keys) {
        const std::string value = info.get(key);
        // The value itself may name further keys or selector cases.
        info.get(value);
    }
    for (const char* name : {"A", "B", "*", "", "SEL", "REF", "END_OF_CFG_RESOURCES"}) {
        info.get(name);
    }

    // Entries added one at a time follow the same line rules.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto cut = text.find('\n');
    info.add(text.substr(0, cut), cut == std::string::npos ? "" : text.substr(cut + 1));

    const CFG::InfoParser parser(&info);
    if (!keys.empty()) {
        try {
            parser.getNumber<int>(keys.front(), 16);
            std::vector<float> numbers;
            parser.getNumbers<float>(keys.back(), numbers, 10, ",", true);
        } catch (const Util::ConversionError&) {
        }
    }
    return 0;
}
