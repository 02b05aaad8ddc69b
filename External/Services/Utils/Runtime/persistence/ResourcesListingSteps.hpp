#pragma once
#include <string>
#include <string_view>

#include "support/Dictionary.hpp"

// The work of ResourcesListingManagerBase that does not depend on the manager class.
namespace Quillon::Services::Utils::ResourcesListingSteps {

using Listing = Support::Dictionary<std::string, std::string>;

// Adds every file below folder matching pattern, depth first in listed order, as full path (with
// the platform's separator) -> folder. Throws InvalidOperationException for a missing folder.
void FillRecursive(Listing& files, const std::string& folder, std::string_view pattern);
// Replaces files by name -> folder relative to root for the files below root, leaving out the file
// named listingFileName; of two files named alike the later listed wins.
void Build(Listing& files, const std::string& root, std::string_view pattern, std::string_view listingFileName);
// Replaces files by the built-in listing at savePath/fileName (without its extension). Throws
// InvalidOperationException when the resource is missing, ArgumentError for unreadable text; files is
// then unchanged.
void Load(Listing& files, std::string_view savePath, std::string_view fileName);
// Writes the listing as compact UTF-8 JSON to <data folder>/Resources/savePath/fileName. Throws
// InvalidOperationException when the file cannot be written.
void Save(const Listing& files, std::string_view savePath, std::string_view fileName);

}  // namespace Quillon::Services::Utils::ResourcesListingSteps
