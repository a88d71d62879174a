// The settings record and the machine parameters derived from it.
#pragma once

#include <vector>

namespace settings {

// The settings record: 92 numbers, element k (1-based) at configRecord[k - 1].
using ConfigRecord = std::vector<double>;
inline ConfigRecord configRecord;

// Machine type 1 to 4 (element 51).
inline int machineType = 1;

// Millimetres per motor step of each axis.
inline double resolutionX = 1.0;
inline double resolutionY = 1.0;
inline double resolutionZ = 1.0;

// Machine position in steps.
inline long long machinePosX = 0;
inline long long machinePosY = 0;
inline long long machinePosZ = 0;
inline double machinePos4 = 0;

}  // namespace settings
