#pragma once

namespace vantor::server {

class Database;
class WebServer;

/// The maps that players share: uploads, lists, search and votes.
void serveMaps(WebServer& web, Database& database);

}  // namespace vantor::server
