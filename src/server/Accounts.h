#pragma once

namespace vantor::server {

class Database;
class Tickets;
class WebServer;

/// Sign-in, achievements, leaderboards, and tickets for the rooms on `roomPort`.
void serveAccounts(WebServer& web, Database& database, Tickets& tickets, int roomPort);

}  // namespace vantor::server
