#include "ModelSys/ConfigFileProblem.h"

#include "CFG/WrittenEntries.h"
#include "Files/TextFile.h"

namespace ModelSys {

std::string configFileProblem(const std::string& path) {
    std::string reason = Files::TextFile::loadProblem(path);
    if (reason.empty()) {
        // The file is there and readable, so its text is at fault.
        CFG::WrittenEntries entries;
        entries.read(path);
        reason = entries.problem().empty() ? "it is not a well-formed configuration file"
                                           : entries.problem();
    }
    return reason;
}

} // namespace ModelSys
