#include "Media/SoundFileSource.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::TempDir;

// A file that cannot be read reaches the reader as no bytes, so the reader forgets what it
// held just as on any refusal, and the reason is the file's; a file that is read reaches it
// whole, and the reader's own verdict stands.
TEST(SoundFileSource, HandsTheReaderTheWholeFileOrNoBytesAndKeepsTheReason) {
    const TempDir dir;
    struct Case {
        const char* what;
        std::string path;
        std::string handedOn;
        bool loaded;
        std::string problem;
    };
    const std::vector<Case> cases = {
        {"a sound", dir.write("sound.wav", "good"), "good", true, ""},
        {"a file the reader refuses", dir.write("noise.wav", "bad"), "bad", false, "not a sound"},
        {"an empty file", dir.write("empty.wav", ""), "", false, "the file is empty"},
        {"a file over the limit", dir.write("long.wav", "good, but long"), "", false,
         "the file is 14 bytes long, more than the 8 bytes allowed"},
        {"a missing file", dir.file("missing.wav"), "", false, "no such file"},
        {"a directory", dir.path(), "", false, "it is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Media::SoundFileSource source(c.path.c_str());
        std::string handedOn = "not called";
        const bool loaded = source.load(8, [&](const unsigned char* data, std::size_t size) {
            handedOn = data ? std::string(reinterpret_cast<const char*>(data), size) : "";
            if (!source.begin(data, size)) {
                return false;
            }
            return handedOn == "good" || source.refuse("not a sound");
        });
        EXPECT_EQ(loaded, c.loaded);
        EXPECT_EQ(handedOn, c.handedOn);
        EXPECT_EQ(source.getProblem(), c.problem);
    }
}

} // namespace
