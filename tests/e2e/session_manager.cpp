// session_manager: the smallest X session manager (XSMP) a test needs, for
// one client on this machine's local transport only.
//
//   session_manager        prints "SESSION_MANAGER=<network id>", then one
//                          line for each event: "registered", "save-done",
//                          "closed"
// Commands on standard input, one a line:
//   "save"    a checkpoint: SaveYourself (both kinds, no shutdown); after the
//             client's SaveYourselfDone, SaveComplete
//   "logout"  SaveYourself with shutdown; after SaveYourselfDone, Die
// Ends at the end of its input, on SIGTERM, or after 60 s, removing its
// socket.

#include <X11/SM/SMlib.h>
#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// libICE's own switch for a transport; without it the manager would also
// listen on TCP.
extern "C" int _IceTransNoListen(const char* protocol);

namespace {

// Set by NewClient and null while no client is there; commands are refused until it is set.
SmsConn client = nullptr;
// The ICE connection beneath client. It is set once the connection is accepted, in main, while
// client follows when the XSMP setup reaches NewClient.
IceConn clientIce = nullptr;
// Kind of the last command sent; SaveYourselfDone reads it to choose between Die and SaveComplete.
bool shuttingDown = false;
// The signal handler writes this, so it has a type that can be stored from one; the main loop
// polls it.
volatile sig_atomic_t terminated = 0;

extern "C" void OnTerminate(int) { terminated = 1; }

// libICE's default ends the process when a client goes away; here the
// connection is closed instead (IceProcessMessages reports the error).
void IgnoreIoError(IceConn) {}

// Flushes each line, because stdout is buffered when it is a pipe and a waiting test would not see
// the event.
void Say(const char* event) {
  std::printf("%s\n", event);
  std::fflush(stdout);
}

// Accepts a peer by its network name: "local/" and a host passes, "tcp/" and a host does not, nor
// does a null name.
Bool LocalOnly(char* hostname) {
  return hostname != nullptr && std::strncmp(hostname, "local/", 6) == 0;
}

// The previous ID a client may offer is ignored, so each registration gets a new one.
Status RegisterClient(SmsConn connection, SmPointer, char*) {
  SmsRegisterClientReply(connection, SmsGenerateClientID(connection));
  Say("registered");
  // The protocol's first save of a new client: its state only.
  SmsSaveYourself(connection, SmSaveLocal, False, SmInteractStyleNone, False);
  // Nonzero accepts the registration; zero would report the client's previous ID as invalid.
  return 1;
}

// Also runs for the save that registration brings, so a new client's first events are "registered"
// and then "save-done", before any command. A logout goes on from here: Die makes the client
// close, which leads to CloseConnection and "closed".
void SaveYourselfDone(SmsConn connection, SmPointer, Bool) {
  Say("save-done");
  if (shuttingDown) {
    SmsDie(connection);
  } else {
    SmsSaveComplete(connection);
  }
}

void CloseConnection(SmsConn connection, SmPointer, int count, char** reasons) {
  SmFreeReasons(count, reasons);
  // Fetched before SmsCleanUp, which frees the session connection it is read from.
  IceConn ice = SmsGetIceConnection(connection);
  SmsCleanUp(connection);
  // Without this, closing would first negotiate with the peer instead of ending the connection at
  // once.
  IceSetShutdownNegotiation(ice, False);
  IceCloseConnection(ice);
  client = nullptr;
  clientIce = nullptr;
  Say("closed");
}

// The callback owns the array and each property in it. Nothing is stored, which is why
// GetProperties returns none.
void SetProperties(SmsConn, SmPointer, int count, SmProp** properties) {
  for (int i = 0; i < count; ++i) SmFreeProperty(properties[i]);
  std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
  for (int i = 0; i < count; ++i) std::free(names[i]);
  std::free(names);
}

void GetProperties(SmsConn connection, SmPointer) { SmsReturnProperties(connection, 0, nullptr); }
// Permission is given at once: with a single client there is no queue for the user's attention.
void InteractRequest(SmsConn connection, SmPointer, int) { SmsInteract(connection); }
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
// Phase 2 normally waits until the other clients have finished phase 1; here there are no others.
void SaveYourselfPhase2Request(SmsConn connection, SmPointer) { SmsSaveYourselfPhase2(connection); }

// Called by libSM for a new XSMP connection. A callback counts only if its bit is in the mask, so
// the two lists must be changed together.
Status NewClient(SmsConn connection, SmPointer, unsigned long* mask, SmsCallbacks* callbacks,
                 char**) {
  client = connection;
  *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
          SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
          SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
          SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
  callbacks->register_client.callback = RegisterClient;
  callbacks->interact_request.callback = InteractRequest;
  callbacks->interact_done.callback = InteractDone;
  callbacks->save_yourself_request.callback = SaveYourselfRequest;
  callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
  callbacks->save_yourself_done.callback = SaveYourselfDone;
  callbacks->close_connection.callback = CloseConnection;
  callbacks->set_properties.callback = SetProperties;
  callbacks->delete_properties.callback = DeleteProperties;
  callbacks->get_properties.callback = GetProperties;
  return 1;
}

}  // namespace

// Sets up the listeners, then serves commands, new connections and client messages from one poll
// loop. The callbacks above run inside IceProcessMessages, on this thread, so the shared state
// needs no lock.
int main() {
  signal(SIGTERM, OnTerminate);
  IceSetIOErrorHandler(IgnoreIoError);
  char error[256] = "";
  if (!SmsInitialize("quillo-test", "1", NewClient, nullptr, LocalOnly, sizeof error, error)) {
    std::fprintf(stderr, "session_manager: %s\n", error);
    return 1;
  }
  // Has to come before IceListenForConnections, which opens a socket for each transport still
  // enabled.
  for (const char* transport : {"tcp", "inet", "inet6"}) _IceTransNoListen(transport);
  int count = 0;
  IceListenObj* listeners = nullptr;
  if (!IceListenForConnections(&count, &listeners, sizeof error, error) || count == 0) {
    std::fprintf(stderr, "session_manager: %s\n", error);
    return 1;
  }
  // The LocalOnly given to SmsInitialize covers the XSMP protocol; this one covers the ICE
  // connection below it.
  for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], LocalOnly);
  char* ids = IceComposeNetworkIdList(count, listeners);
  std::printf("SESSION_MANAGER=%s\n", ids);
  std::fflush(stdout);
  std::free(ids);

  const time_t deadline = time(nullptr) + 60;
  std::string input;
  bool inputOpen = true;
  // End of input stops the loop without waiting for replies, so a test keeps stdin open until it
  // has read the events it expects.
  while (inputOpen && terminated == 0 && time(nullptr) < deadline) {
    // The order matters below: stdin at 0, the listeners from 1 to count, and the client last if
    // there is one.
    std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
    for (int i = 0; i < count; ++i)
      watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
    if (clientIce != nullptr) watched.push_back({IceConnectionNumber(clientIce), POLLIN, 0});
    // A timeout or an interrupting signal comes back here, so SIGTERM and the deadline are noticed
    // within about a second.
    if (poll(watched.data(), watched.size(), 1000) <= 0) continue;

    if (watched[0].revents != 0) {
      char chunk[256];
      const ssize_t got = read(STDIN_FILENO, chunk, sizeof chunk);
      if (got <= 0) inputOpen = false;
      if (got > 0) input.append(chunk, static_cast<std::size_t>(got));
      // A read may end in the middle of a line; the rest stays in input for the next one. The
      // erase is in the loop header so that continue also drops the refused command.
      for (std::size_t end; (end = input.find('\n')) != std::string::npos;
           input.erase(0, end + 1)) {
        const std::string command = input.substr(0, end);
        if (client == nullptr) {
          std::fprintf(stderr, "session_manager: no client for '%s'\n", command.c_str());
          continue;
        }
        // Any line other than "logout" is a checkpoint.
        shuttingDown = command == "logout";
        SmsSaveYourself(client, SmSaveBoth, shuttingDown ? True : False, SmInteractStyleNone,
                        False);
      }
    }
    for (int i = 0; i < count; ++i) {
      if (watched[1 + i].revents == 0) continue;
      IceAcceptStatus status;
      IceConn ice = IceAcceptConnection(listeners[i], &status);
      if (ice == nullptr) continue;
      // The handshake takes several messages, and this waits for them before anything else is
      // served.
      while (IceConnectionStatus(ice) == IceConnectPending) {
        if (IceProcessMessages(ice, nullptr, nullptr) == IceProcessMessagesIOError) break;
      }
      if (IceConnectionStatus(ice) == IceConnectAccepted) {
        clientIce = ice;
      } else {
        IceCloseConnection(ice);
      }
    }
    // The size check tells whether the last entry is the client's: with one listener it is 3 with
    // a client and 2 without. A client accepted just above is not in the list yet and waits for
    // the next pass.
    if (clientIce != nullptr && watched.size() > 1 + static_cast<std::size_t>(count) &&
        watched.back().revents != 0 &&
        IceProcessMessages(clientIce, nullptr, nullptr) == IceProcessMessagesIOError) {
      // Reached when the client vanished without an orderly close. CloseConnection did not run
      // then, so "closed" is printed once either way.
      IceSetShutdownNegotiation(clientIce, False);
      IceCloseConnection(clientIce);
      client = nullptr;
      clientIce = nullptr;
      Say("closed");
    }
  }
  // Also removes the sockets of the local transport.
  IceFreeListenObjs(count, listeners);
  return 0;
}
