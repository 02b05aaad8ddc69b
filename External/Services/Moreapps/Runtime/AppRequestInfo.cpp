/*
 * Builds the request's JSON text from the record's current field values.
 */
#include "External/Services/Moreapps/Runtime/AppRequestInfo.hpp"

#include "engine/data/JsonUtility.hpp"

std::string AppRequestInfo::GetJson() const { return Engine::JsonUtility::ToJson(*this); }
