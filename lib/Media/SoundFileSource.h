#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace Media {

// The file a sound file reader (WAVFile, OGGFile) loads, and what is wrong with it. Both
// readers open files and refuse them through it, so they open and refuse alike.
class SoundFileSource {
public:
    // The reader's own loadFromMemory.
    using LoadFromMemory = std::function<bool(const unsigned char* data, std::size_t size)>;

    // A null file name is taken as an empty one.
    explicit SoundFileSource(const char* fileName);

    // Reads the file whole, refusing one of more than maxBytes, and answers what
    // loadFromMemory makes of its bytes. A file that cannot be read is handed on as no bytes,
    // so the reader forgets its last load as on any refusal; the problem then says why the
    // file could not be read.
    bool load(std::size_t maxBytes, const LoadFromMemory& loadFromMemory);
    // The first step of the reader's loadFromMemory, once it has forgotten its last load:
    // clears the problem, and refuses missing bytes as an empty file. False when there is
    // nothing to read.
    bool begin(const unsigned char* data, std::size_t size);
    // Refuses the file for the reason why. Always false, for the reader to return.
    bool refuse(const std::string& why);
    // Says what is wrong with a file that loaded all the same.
    void note(const std::string& what) { m_problem = what; }

    const std::string& getProblem() const { return m_problem; }

private:
    std::string m_fileName;
    std::string m_problem;
};

} // namespace Media
