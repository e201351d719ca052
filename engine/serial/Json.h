#pragma once
// The full JSON library; for .cpp files only (public headers use JsonFwd.h).

#include <nlohmann/json.hpp>

#include "engine/serial/JsonFwd.h"
