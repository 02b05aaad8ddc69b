#pragma once
#include "engine/core/SystemLanguage.hpp"

// The device languages; their member names are the language names of the texts.
using LanguageId = Engine::SystemLanguage;
