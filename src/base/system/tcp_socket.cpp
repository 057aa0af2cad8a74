/*
 * Wraps a stream socket descriptor in an owner that can be moved but not copied, together with the
 * host look-ups that lead to one. Connecting tries the addresses in turn while the socket still
 * blocks; the constructor then switches the connected descriptor to non-blocking mode. From there
 * on receiving and sending return at once and add to the byte counts. Failed system calls leave
 * their reason in errno, which has to be read before another call overwrites it.
 */
#include "base/system/tcp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace legions {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

std::system_error lastFailure(const std::string& action) {
    return {errno, std::generic_category(), action};
}

// An interrupted call is treated like one that would have to wait: nothing was moved, and the
// caller tries again later.
bool wouldWait() {
    return errno == EAGAIN || errno == EINTR;
}

// The list frees itself through freeaddrinfo. Without a family, ai_family stays 0 (AF_UNSPEC) and
// both kinds of address are accepted. Naming the socket type keeps getaddrinfo from listing an
// address once for each type.
AddressList lookUp(const std::string& host, const char* service, std::optional<AddressFamily> family) {
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    if (family) wanted.ai_family = *family == AddressFamily::IPv6 ? AF_INET6 : AF_INET;
    addrinfo* found = nullptr;
    if (const int code = getaddrinfo(host.c_str(), service, &wanted, &found); code != 0)
        throw std::runtime_error("cannot resolve " + host + ": " + gai_strerror(code));
    return {found, &freeaddrinfo};
}

// Takes getsockname or getpeername, which share a signature. sockaddr_in6 is the larger of the two
// address types, so either fits. Gives 0 when the query fails, as it does on a closed socket.
std::uint16_t portOf(int descriptor, int (*query)(int, sockaddr*, socklen_t*)) {
    // The port lies at the same place in the addresses of both families.
    sockaddr_in6 address{};
    socklen_t size = sizeof address;
    return query(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin6_port) : 0;
}

}  // namespace

HostAddress resolveHost(const std::string& host, std::optional<AddressFamily> family) {
    const AddressList first = lookUp(host, nullptr, family);
    std::array<char, NI_MAXHOST> text{};
    getnameinfo(first->ai_addr, first->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return {first->ai_family == AF_INET6 ? AddressFamily::IPv6 : AddressFamily::IPv4, text.data()};
}

bool isAddressLiteral(const std::string& host) {
    // Its 16 bytes also have room for the 4 of an IPv4 address.
    in6_addr parsed{};
    return inet_pton(AF_INET, host.c_str(), &parsed) == 1 || inet_pton(AF_INET6, host.c_str(), &parsed) == 1;
}

TcpSocket::TcpSocket(int descriptor) : descriptor_(descriptor) {
    const int on = 1;
    // All zero turns lingering off: close returns at once and the system goes on sending what is
    // queued.
    const linger dontLinger{};
    setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(descriptor_, SOL_SOCKET, SO_LINGER, &dontLinger, sizeof dontLinger);
    // Reads the present flags first, so that adding O_NONBLOCK does not clear the others.
    fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
}

// The member defaults apply first, so descriptor_ is -1 and the close() inside the assignment does
// nothing.
TcpSocket::TcpSocket(TcpSocket&& other) noexcept {
    *this = std::move(other);
}

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
    // Without this test a move onto itself would close the descriptor it should keep.
    if (this == &other) return *this;
    close();
    // The source must give the descriptor up, or its destructor would close it under the new
    // owner.
    descriptor_ = std::exchange(other.descriptor_, -1);
    sent_ = other.sent_;
    received_ = other.received_;
    return *this;
}

TcpSocket::~TcpSocket() {
    close();
}

TcpSocket TcpSocket::connect(const std::string& host, int port, AddressFamily family) {
    const std::string service = std::to_string(port);
    const AddressList addresses = lookUp(host, service.c_str(), family);
    int reason = 0;
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        const int descriptor = ::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
        if (descriptor < 0) throw lastFailure("cannot open a socket");
        if (::connect(descriptor, address->ai_addr, address->ai_addrlen) == 0) return TcpSocket(descriptor);
        // Saved before ::close, which may change errno. When no address works, the last one's
        // reason is thrown.
        reason = errno;
        ::close(descriptor);
    }
    throw std::system_error(reason, std::generic_category(), "cannot connect to " + host + ":" + service);
}

std::optional<std::size_t> TcpSocket::receive(std::span<std::uint8_t> into) {
    // Without room a look at the next byte tells whether anything is waiting.
    std::uint8_t next = 0;
    const ssize_t count =
        into.empty() ? ::recv(descriptor_, &next, 1, MSG_PEEK) : ::recv(descriptor_, into.data(), into.size(), 0);
    if (count < 0 && wouldWait()) return std::nullopt;
    if (count < 0) throw lastFailure("cannot receive");
    // Reached when a byte waits and also when the peer has closed. The peeked byte stays queued,
    // so it is not counted.
    if (into.empty()) return 0;
    received_ += static_cast<std::size_t>(count);
    return static_cast<std::size_t>(count);
}

std::size_t TcpSocket::send(std::span<const std::uint8_t> bytes) {
    // MSG_NOSIGNAL turns a send to a closed peer into an error here instead of a SIGPIPE, which by
    // default ends the process. The count may be below bytes.size(); the caller has to offer the
    // rest again.
    const ssize_t count = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (count < 0 && wouldWait()) return 0;
    if (count < 0) throw lastFailure("cannot send");
    sent_ += static_cast<std::size_t>(count);
    return static_cast<std::size_t>(count);
}

void TcpSocket::close() {
    // Set to -1 along with the close, so that a second close() cannot hit a number the system has
    // since given to something else.
    if (isOpen()) ::close(std::exchange(descriptor_, -1));
}

std::uint16_t TcpSocket::localPort() const {
    return portOf(descriptor_, &getsockname);
}

std::uint16_t TcpSocket::peerPort() const {
    return portOf(descriptor_, &getpeername);
}

std::uint64_t TcpSocket::bytesArrived() const {
    int waiting = 0;
    // Asks how many bytes wait unread. On a closed socket waiting stays 0 and the sum is just what
    // was read.
    if (isOpen()) ioctl(descriptor_, FIONREAD, &waiting);
    return received_ + static_cast<std::uint64_t>(waiting);
}

}  // namespace legions
