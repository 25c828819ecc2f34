#pragma once

#include "ModelSys/PolyModel.h"

#include <memory>
#include <string>
#include <vector>

namespace CFG {
class Info;
}
namespace MathStuff {
class PointsString;
}

namespace ModelSys {

// A poly model file (".pmf"): a configuration file that lists models and their parts.
// Parts that cannot be read are left out of their model. A required number that is missing
// or malformed (a part's default coordinate, a circle's radius, segments or ratio) throws
// Util::ConversionError.
class PolyModelFile {
public:
    explicit PolyModelFile(const std::string& fileName);
    virtual ~PolyModelFile();
    PolyModelFile(const PolyModelFile&) = delete;
    PolyModelFile& operator=(const PolyModelFile&) = delete;

    // Whether the file could be read.
    bool isLoaded() const;

    // Appends one new model per name of "MODELS_LIST" (or, without one, a model named after
    // the file) and returns how many were made. The caller owns them. A file that could not
    // be read makes none.
    virtual int makeModels(std::vector<PolyModel*>& out);
    // A new model with every part of its part list that could be read; the caller owns it.
    virtual PolyModel* makeModel(const std::string& name);

protected:
    // Reads part partName into model; false when the part was left out.
    bool addPart(PolyModel* model, const std::string& partName);

private:
    bool readPoints(const std::string& key, std::vector<MathStuff::Vector3<float>>& out) const;

    std::unique_ptr<CFG::Info> m_info;
    std::string m_fileName;
    bool m_loaded = false;
    std::unique_ptr<MathStuff::PointsString> m_pointParser;
    PolyModel::PLANE m_plane = PolyModel::XY;
};

} // namespace ModelSys
