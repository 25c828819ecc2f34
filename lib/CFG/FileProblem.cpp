/*
 * Gives the reason a configuration file fails to load: a problem with the file itself first, else
 * the entry reader's first problem, else a general phrase.
 */
#include "CFG/FileProblem.h"

#include "CFG/WrittenEntries.h"
#include "Util/FileProblem.h"

namespace CFG {

std::string fileProblem(const std::string& path) {
    std::string reason = Util::fileProblem(path);
    if (reason.empty()) {
        WrittenEntries entries;
        entries.read(path);
        reason = entries.problem().empty() ? "it is not a well-formed configuration file"
                                           : entries.problem();
    }
    return reason;
}

} // namespace CFG
