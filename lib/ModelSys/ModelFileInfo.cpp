/*
 * Builds the read-only record of one model load by moving the result flag, the error text and the
 * three name lists into its fields.
 */
#include "ModelSys/ModelFileInfo.h"

#include <utility>

namespace ModelSys {

ModelFileInfo::ModelFileInfo(bool loaded, std::string errorLog, std::vector<std::string> meshNames,
                             std::vector<std::string> materialNames,
                             std::vector<std::string> textureNames)
    : m_loaded(loaded), m_errorLog(std::move(errorLog)), m_meshNames(std::move(meshNames)),
      m_materialNames(std::move(materialNames)), m_textureNames(std::move(textureNames)) {}

ModelFileInfo::~ModelFileInfo() = default;

} // namespace ModelSys
