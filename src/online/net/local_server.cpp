/*
 * Starts the server program and learns its address from the first line it prints.
 */
#include "online/net/local_server.h"

#include <stdexcept>

namespace online {

std::filesystem::path ServerProgram() { return platform::ProgramFolder() / "shuanglan-server"; }

LocalServer::LocalServer(const std::filesystem::path& database, std::uint16_t port)
    : process_(ServerProgram(), {"--listen", platform::Endpoint{platform::kLoopback, port}.Text(),
                                 "--db", database.string()}) {
  // No line becomes an empty one, which fails the check below just as a wrong line does.
  const std::string line = process_.ReadLine(std::chrono::seconds(10)).value_or("");
  if (!line.starts_with(kListeningOn)) {
    throw std::runtime_error(ServerProgram().string() + " did not start");
  }
  // Read back rather than built from the port, which may be 0.
  address_ = platform::Endpoint::Parse(line.substr(kListeningOn.size()));
}

}  // namespace online
