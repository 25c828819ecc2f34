/*
 * Reads a Wavefront OBJ file and the MTL libraries it names into a _GLMmodel. Each file is loaded
 * whole and split into lines by forEachLine, and Line pulls words, numbers and face-corner
 * integers from one line. ObjParser handles one statement per line, appending positions, normals,
 * texture coordinates and fan-split triangles, and it records material uses per group. After the
 * last line it checks face indices against the final counts and resolves material names. A
 * malformed statement stops reading with a console message, and the model is then discarded.
 */
#include "ModelSys/GLMReader.h"

#include "Files/FileContents.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace ModelSys {

namespace {

// Long enough to recognise a token in a console message, short enough for binary garbage.
constexpr int MAX_SHOWN = 64;

// The largest OBJ or MTL file read: some millions of triangles.
constexpr std::size_t MAX_FILE_BYTES = 256u << 20;

// An empty file is a model (or library) with nothing in it.
Files::FileContents readWholeFile(const std::string& path) {
    return Files::FileContents::read(path, MAX_FILE_BYTES, Files::FileContents::Empty::ACCEPTED);
}

// Newline is not counted as space because lines are split on it first; a carriage return left by a
// CRLF file is skipped as space.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Walks one line of text token by token.
struct Line {
    const char* p;
    const char* end;

    void skipSpace() {
        while (p != end && isSpace(*p)) {
            ++p;
        }
    }
    // At the end of the line this returns an empty view, and statement() skips a line whose first
    // word is empty.
    std::string_view word() {
        skipSpace();
        const char* start = p;
        while (p != end && !isSpace(*p)) {
            ++p;
        }
        return {start, static_cast<std::size_t>(p - start)};
    }
    // Everything after the leading space, with trailing space trimmed, so a group name may hold
    // inner spaces: "g left arm " gives "left arm".
    std::string_view rest() {
        skipSpace();
        const char* last = end;
        while (last != p && isSpace(last[-1])) {
            --last;
        }
        return {p, static_cast<std::size_t>(last - p)};
    }
    bool atTokenEnd() const { return p == end || isSpace(*p); }

    // A whole token that is a number; out of range counts as malformed.
    bool number(float& out) {
        skipSpace();
        // from_chars does not accept a leading plus sign, so it is stepped over first, and "+1.5"
        // reads as 1.5.
        if (p != end && *p == '+') {
            ++p;
        }
        const auto [next, ec] = std::from_chars(p, end, out);
        if (ec != std::errc()) {
            return false;
        }
        p = next;
        // A number followed by other characters in the same token, such as "1.5x", is rejected.
        return atTokenEnd();
    }
    bool numbers(float* out, int count) {
        for (int i = 0; i < count; ++i) {
            if (!number(out[i])) {
                return false;
            }
        }
        return true;
    }
    // Unlike number(), this does not skip space, because a corner such as 3/4/5 is read piece by
    // piece; on failure from_chars returns its start, so p does not move.
    bool integer(int& out) {
        if (p != end && *p == '+') {
            ++p;
        }
        const auto [next, ec] = std::from_chars(p, end, out);
        p = next;
        return ec == std::errc();
    }
    bool skip(char c) {
        if (p != end && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
};

// Calls handle(line, number) for every line of text; stops when it returns false.
template <typename Handler>
bool forEachLine(std::string_view text, Handler handle) {
    const char* p = text.data();
    const char* const end = p + text.size();
    int number = 0;
    while (p != end) {
        // memchr finds the next newline; the last line may lack one, and it then ends at the end
        // of the text.
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', end - p));
        if (eol == nullptr) {
            eol = end;
        }
        if (!handle(Line{p, eol}, ++number)) {
            return false;
        }
        // A text that ends in a newline yields no empty last line, because p then reaches end.
        p = eol == end ? end : eol + 1;
    }
    return true;
}

void reportMalformed(const char* reader, std::string_view token, int line, const char* what,
                     const std::string& path) {
    // The %.*s format prints at most MAX_SHOWN characters of the token, since a string_view need
    // not be null-terminated.
    std::fprintf(stderr, "%s failed: malformed \"%.*s\" statement in line %d of %s \"%s\".\n",
                 reader, static_cast<int>(std::min<std::size_t>(token.size(), MAX_SHOWN)),
                 token.data(), line, what, path.c_str());
}

// The folder part of the path with its slash: "models/a.obj" -> "models/", "a.obj" -> "".
std::string directoryOf(const std::string& path) {
    return std::filesystem::path(path).remove_filename().string();
}

bool readMTL(_GLMmodel& model, const std::string& name) {
    // The library is looked up beside the OBJ file, so a model at "models/a.obj" that names
    // "a.mtl" reads "models/a.mtl".
    const std::string path = directoryOf(model.pathname) + name;
    const Files::FileContents file = readWholeFile(path);
    if (!file.ok()) {
        std::fprintf(stderr, "glmReadMTL() failed: can't open material file \"%s\".\n",
                     path.c_str());
        return false;
    }
    // Entry 0 is the default material. The first newmtl only renames it, so values given before
    // any newmtl carry over to the first named material, and each later newmtl appends a new
    // entry.
    std::vector<_GLMmaterial> materials(1);
    materials[0].name = "default";
    int named = 0;
    const bool ok = forEachLine(file.text(), [&](Line line, int number) {
        const std::string_view token = line.word();
        _GLMmaterial& current = materials.back();
        bool good = true;
        if (token == "newmtl") {
            if (named++ > 0) {
                materials.emplace_back();
            }
            materials.back().name = line.word();
        } else if (token == "Kd") {
            good = line.numbers(current.diffuse, 3);
        } else if (token == "Ka") {
            good = line.numbers(current.ambient, 3);
        } else if (token == "Ks") {
            good = line.numbers(current.specular, 3);
        } else if (token == "Ns") {
            float value = 0.0f;
            good = line.number(value);
            // Ns is on a 0 to 1000 scale and is mapped to 0 to 128, so Ns 500 gives 64.
            current.shininess = value / 1000.0f * 128.0f;
        } else if (token == "map_Kd") {
            current.map_Kd = line.word();
        }
        if (!good) {
            reportMalformed("glmReadMTL()", token, number, "material file", path);
        }
        return good;
    });
    // A malformed line leaves the model's materials untouched, because the list is moved in only
    // at the end.
    if (!ok) {
        return false;
    }
    if (named == 0) {
        std::fprintf(stderr, "glmReadMTL() failed: No newmtl statements in material file \"%s\".\n",
                     path.c_str());
        return false;
    }
    // Replacing the whole list drops the materials of any earlier library, so only the last
    // library read is kept.
    model.materials = std::move(materials);
    return true;
}

// The four forms are written "f 1 2 3" (V), "1/1" (VT), "1/1/1" (VTN) and "1//1" (VN).
enum class FaceForm { V, VT, VTN, VN };

struct Corner {
    int v = 0;
    int t = 0;
    int n = 0;
};

// One corner in the given form; the corner must end where its token ends.
bool readCorner(Line& line, FaceForm form, Corner& corner) {
    if (!line.integer(corner.v)) {
        return false;
    }
    switch (form) {
    case FaceForm::V:
        break;
    case FaceForm::VT:
        if (!line.skip('/') || !line.integer(corner.t)) {
            return false;
        }
        break;
    case FaceForm::VTN:
        if (!line.skip('/') || !line.integer(corner.t) || !line.skip('/') ||
            !line.integer(corner.n)) {
            return false;
        }
        break;
    case FaceForm::VN:
        if (!line.skip('/') || !line.skip('/') || !line.integer(corner.n)) {
            return false;
        }
        break;
    }
    // This rejects a corner with trailing characters, such as "1/2/3" in a VT face or "1/2/3/4" in
    // any face.
    return line.atTokenEnd();
}

// The first corner decides the form of the whole face.
FaceForm formOf(Line line) {
    int ignored = 0;
    // This works on a copy of the line, so the face is not consumed. For example, "5//2" returns
    // VN after the second slash, and "5/2" returns VT because no slash follows the 2.
    if (!line.integer(ignored) || !line.skip('/')) {
        return FaceForm::V;
    }
    if (line.skip('/')) {
        return FaceForm::VN;
    }
    if (!line.integer(ignored) || !line.skip('/')) {
        return FaceForm::VT;
    }
    return FaceForm::VTN;
}

// A relative (negative) index counts back from the entries read so far. Zero and indices
// before the first entry are refused; indices past the end are checked once all is read.
bool resolve(int& index, int countSoFar) {
    if (index < 0) {
        // With 10 entries read, -1 gives 10 (the newest entry), and -11 gives 0, which is refused.
        index = countSoFar + 1 + index;
    }
    return index > 0;
}

class ObjParser {
public:
    explicit ObjParser(_GLMmodel& model) : m_model(model) {
        // Each array starts with one unused zero entry, so 1-based indices address it directly.
        m_model.vertices.assign(3, 0.0f);
        m_model.normals.assign(3, 0.0f);
        m_model.texcoords.assign(2, 0.0f);
        m_model.materials.resize(1);
        m_model.materials[0].name = "default";
        // Faces that come before any g statement go to the "default" group.
        m_group = &group("default");
    }

    bool parse(std::string_view text) {
        // The checks run in order and stop at the first failure; the range check needs every
        // vertex, normal and texture coordinate to be read first.
        return forEachLine(text,
                           [this](Line line, int number) { return statement(line, number); }) &&
               indicesInRange() && resolveMaterials();
    }

private:
    // m_groups maps each name to a group already made, so a repeated g statement adds to the same
    // group. List elements do not move, so the stored pointers stay valid as more groups are added
    // at the front.
    _GLMgroup& group(std::string_view name) {
        auto found = m_groups.find(std::string(name));
        if (found != m_groups.end()) {
            return *found->second;
        }
        m_model.groups.emplace_front();
        _GLMgroup& added = m_model.groups.front();
        added.name = name;
        m_groups.emplace(added.name, &added);
        return added;
    }

    bool statement(Line line, int number) {
        const std::string_view token = line.word();
        // Statements are told apart by their first letter only. Any word starting with m is read
        // as a library name, u as a material use, g as a group and f as a face, and only an
        // unknown word starting with v is refused.
        if (token.empty() || token[0] == '#') {
            return true;
        }
        bool good = true;
        switch (token[0]) {
        case 'v':
            if (token == "v") {
                good = vector(line, m_model.vertices, 3, m_model.numvertices);
            } else if (token == "vn") {
                good = vector(line, m_model.normals, 3, m_model.numnormals);
            } else if (token == "vt") {
                good = vector(line, m_model.texcoords, 2, m_model.numtexcoords);
            } else {
                std::fprintf(stderr, "glmFirstPass(): Unknown token \"%.*s\".\n",
                             static_cast<int>(std::min<std::size_t>(token.size(), MAX_SHOWN)),
                             token.data());
                return false;
            }
            break;
        case 'm': {
            // A library named again is the same file: reading it once keeps a file of many
            // such lines from reading a large library over and over.
            const std::string name(line.word());
            m_model.mtllibname = name;
            if (m_lastLibrary == name) {
                return true;
            }
            m_lastLibrary = name;
            return readMTL(m_model, name);
        }
        case 'u':
            // Uses are stored against the current group and resolved after the whole file is read,
            // so a later use in the same group overrides an earlier one.
            m_uses.emplace_back(m_group, std::string(line.word()));
            break;
        case 'g':
            m_group = &group(line.rest());
            break;
        case 'f':
            good = face(line);
            break;
        default:
            break;
        }
        if (!good) {
            reportMalformed("glmReadOBJ()", token, number, "data file", m_model.pathname);
        }
        return good;
    }

    static bool vector(Line& line, std::vector<float>& values, int size, int& count) {
        float read[3];
        if (!line.numbers(read, size)) {
            return false;
        }
        values.insert(values.end(), read, read + size);
        ++count;
        return true;
    }

    bool face(Line& line) {
        line.skipSpace();
        const FaceForm form = formOf(line);
        m_corners.clear();
        while (line.skipSpace(), line.p != line.end) {
            Corner corner;
            // Texture and normal indices are resolved only for the forms that carry them;
            // otherwise they stay 0, which means none.
            if (!readCorner(line, form, corner) || !resolve(corner.v, m_model.numvertices) ||
                (form != FaceForm::V && form != FaceForm::VN &&
                 !resolve(corner.t, m_model.numtexcoords)) ||
                ((form == FaceForm::VTN || form == FaceForm::VN) &&
                 !resolve(corner.n, m_model.numnormals))) {
                return false;
            }
            // Only the largest indices are kept, and indicesInRange compares them with the final
            // counts, so a face may name a vertex that is defined later in the file.
            m_maxV = std::max(m_maxV, corner.v);
            m_maxT = std::max(m_maxT, corner.t);
            m_maxN = std::max(m_maxN, corner.n);
            m_corners.push_back(corner);
        }
        if (m_corners.size() < 3) {
            return false;
        }
        // A fan around the first corner.
        for (std::size_t i = 2; i < m_corners.size(); ++i) {
            // Corners 0, 1, 2, 3 give the triangles (0,1,2) and (0,2,3).
            const Corner* corners[3] = {&m_corners[0], &m_corners[i - 1], &m_corners[i]};
            _GLMtriangle triangle;
            for (int c = 0; c < 3; ++c) {
                triangle.vindices[c] = corners[c]->v;
                triangle.tindices[c] = corners[c]->t;
                triangle.nindices[c] = corners[c]->n;
            }
            // The group records the triangle's index in the model's list, taken before the push.
            m_group->triangles.push_back(static_cast<int>(m_model.triangles.size()));
            m_model.triangles.push_back(triangle);
        }
        return true;
    }

    bool indicesInRange() const {
        if (m_maxV > m_model.numvertices || m_maxT > m_model.numtexcoords ||
            m_maxN > m_model.numnormals) {
            std::fprintf(stderr, "glmReadOBJ() failed: face index out of range in \"%s\".\n",
                         m_model.pathname.c_str());
            return false;
        }
        return true;
    }

    // Materials are looked up once the whole file is read, so a library named after its
    // first use still counts.
    bool resolveMaterials() {
        std::unordered_map<std::string_view, int> byName;
        // The map is filled from the last material back, so when names repeat, the first entry
        // wins.
        for (int i = static_cast<int>(m_model.materials.size()) - 1; i >= 0; --i) {
            byName[m_model.materials[i].name] = i;
        }
        for (const auto& [group, name] : m_uses) {
            const auto found = byName.find(name);
            if (found == byName.end()) {
                std::fprintf(stderr, "glmFindMaterial():  can't find material \"%.*s\".\n",
                             static_cast<int>(std::min<std::size_t>(name.size(), MAX_SHOWN)),
                             name.data());
                // An unknown material falls back to entry 0 with only a message and does not fail
                // the read.
                group->material = 0;
            } else {
                group->material = found->second;
            }
        }
        return true;
    }

    _GLMmodel& m_model;
    _GLMgroup* m_group = nullptr;
    std::optional<std::string> m_lastLibrary;
    std::unordered_map<std::string, _GLMgroup*> m_groups;
    std::vector<std::pair<_GLMgroup*, std::string>> m_uses;
    std::vector<Corner> m_corners;
    int m_maxV = 0;
    int m_maxT = 0;
    int m_maxN = 0;
};

} // namespace

_GLMmodel* glmReadOBJ(const std::string& path) {
    const Files::FileContents file = readWholeFile(path);
    if (!file.ok()) {
        std::fprintf(stderr, "glmReadOBJ() failed: can't open data file \"%s\".\n", path.c_str());
        return nullptr;
    }
    auto* model = new _GLMmodel;
    model->pathname = path;
    // The parser fills the model in place; on failure the partly filled model is deleted and null
    // is returned.
    if (!ObjParser(*model).parse(file.text())) {
        delete model;
        return nullptr;
    }
    return model;
}

void glmReverseWinding(_GLMmodel* model) {
    if (model == nullptr) {
        return;
    }
    for (_GLMtriangle& triangle : model->triangles) {
        // Swapping the first and third corners reverses the order and keeps each corner's normal
        // and texture index with its vertex.
        std::swap(triangle.vindices[0], triangle.vindices[2]);
        std::swap(triangle.nindices[0], triangle.nindices[2]);
        std::swap(triangle.tindices[0], triangle.tindices[2]);
    }
    // Entry 0 is unused, so negating it too is harmless.
    for (float& value : model->normals) {
        value = -value;
    }
}

void glmScale(_GLMmodel* model, float factor) {
    if (model == nullptr) {
        return;
    }
    for (float& value : model->vertices) {
        value *= factor;
    }
}

void glmDelete(_GLMmodel* model) {
    // Deleting null does nothing in C++, so this accepts the null that glmReadOBJ returns on
    // failure.
    delete model;
}

} // namespace ModelSys
