#pragma once

#include <filesystem>

namespace vantor::server {

class WebServer;

/// The page that the consent panels link to.
void serveConsentPage(WebServer& web);

/// The documents and pictures in the folder "moregame" of the data folder, and never a file outside it.
void servePromotionFiles(WebServer& web, const std::filesystem::path& dataFolder);

}  // namespace vantor::server
