#pragma once

#include <list>
#include <string>
#include <vector>

// A small reader for Wavefront OBJ geometry and its MTL material library. The records keep
// the shape of the classic GLM reader the loaders were written against.
namespace ModelSys {

struct _GLMmaterial {
    std::string name;
    // Empty when the material has no diffuse map.
    std::string map_Kd;
    float diffuse[4] = {0.8f, 0.8f, 0.8f, 1.0f};
    float ambient[4] = {0.2f, 0.2f, 0.2f, 1.0f};
    float specular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float emmissive[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    float shininess = 65.0f;
};

// Indices start at 1; a normal or texture coordinate index of 0 means the corner has none.
struct _GLMtriangle {
    int vindices[3] = {0, 0, 0};
    int nindices[3] = {0, 0, 0};
    int tindices[3] = {0, 0, 0};
    int findex = 0;
};

struct _GLMgroup {
    std::string name;
    std::vector<int> triangles;
    // Index into the model's materials, or -1 while no material was selected.
    int material = -1;
};

struct _GLMmodel {
    std::string pathname;
    std::string mtllibname;

    // Three floats per entry (two for texture coordinates); entry 0 is unused, so the
    // element of index i starts at i * 3 (i * 2).
    int numvertices = 0;
    std::vector<float> vertices;
    int numnormals = 0;
    std::vector<float> normals;
    int numtexcoords = 0;
    std::vector<float> texcoords;

    std::vector<_GLMtriangle> triangles;
    // Entry 0 is "default" until a material library renames it.
    std::vector<_GLMmaterial> materials;
    // Newest group first; "default" is made first and so comes last.
    std::list<_GLMgroup> groups;
};

// Reads the OBJ file and the material library it names. Null, with a message on the
// console, when a file cannot be read or holds something malformed. Free it with glmDelete.
_GLMmodel* glmReadOBJ(const std::string& path);
// Turns every triangle around and the normals with it.
void glmReverseWinding(_GLMmodel* model);
// Multiplies every position by factor.
void glmScale(_GLMmodel* model, float factor);
void glmDelete(_GLMmodel* model);

} // namespace ModelSys
