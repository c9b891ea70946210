/*
 * Converts flat name and value lists to maps, text and JSON.
 */
#include "framework/analytics/Parameters.h"

namespace VQX::Analytics {

bool ToParameterMap(const Parameters& parameters, ParameterMap& out) {
    out.clear();
    if (parameters.size() % 2 != 0) return false;
    // {a, 1, a, 2} gives {a: 2}: a repeated name keeps its last value.
    for (std::size_t i = 0; i + 1 < parameters.size(); i += 2) out[parameters[i]] = parameters[i + 1];
    return true;
}

std::string JoinParameters(const Parameters& parameters) {
    std::string text;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) text += ", ";
        text += parameters[i];
    }
    return text;
}

nlohmann::json ParametersToJson(const Parameters& parameters) {
    ParameterMap map;
    // An odd list is kept whole as a JSON array instead of an object, so nothing is lost.
    if (!ToParameterMap(parameters, map)) return nlohmann::json(parameters);
    return nlohmann::json(map);
}

}  // namespace VQX::Analytics
