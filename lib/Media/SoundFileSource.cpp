/*
 * Reads a sound file through Files::FileContents, hands its bytes to the reader's loadFromMemory,
 * and keeps the reason for a refusal that the reader sets through begin or refuse.
 */
#include "Media/SoundFileSource.h"

#include "Files/FileContents.h"

namespace Media {

SoundFileSource::SoundFileSource(const char* fileName) : m_fileName(fileName ? fileName : "") {}

bool SoundFileSource::load(std::size_t maxBytes, const LoadFromMemory& loadFromMemory) {
    const Files::FileContents file = Files::FileContents::read(m_fileName, maxBytes);
    if (loadFromMemory(file.data(), file.size())) {
        return true;
    }
    // When the read itself failed, its reason replaces the "the file is empty" that begin set for
    // the missing bytes.
    if (!file.ok()) {
        m_problem = file.problem();
    }
    return false;
}

bool SoundFileSource::begin(const unsigned char* data, std::size_t size) {
    m_problem.clear();
    if (data == nullptr || size == 0) {
        return refuse("the file is empty");
    }
    return true;
}

bool SoundFileSource::refuse(const std::string& why) {
    m_problem = why;
    return false;
}

} // namespace Media
