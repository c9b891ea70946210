#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace VQX::Analytics {

// Event parameters as callers give them: name1, value1, name2, value2, ...
using Parameters = std::vector<std::string>;
// What a back end sends: parameter name -> value.
using ParameterMap = std::map<std::string, std::string>;

// False for a list of odd length, which no back end accepts. A repeated name keeps its last value.
bool ToParameterMap(const Parameters& parameters, ParameterMap& out);
// The parameters joined with ", ", as the debug log shows them.
std::string JoinParameters(const Parameters& parameters);
// The parameters as automation reports them: an object, or the raw list when it has odd length.
nlohmann::json ParametersToJson(const Parameters& parameters);

}  // namespace VQX::Analytics
