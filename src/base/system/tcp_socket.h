#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace legions {

enum class AddressFamily { IPv4, IPv6 };

/// One address of a host.
struct HostAddress {
    AddressFamily family = AddressFamily::IPv4;
    std::string text;
};

/// The first address of `host`, of the given family if one is named. Blocks; throws when there is none.
HostAddress resolveHost(const std::string& host, std::optional<AddressFamily> family = std::nullopt);

/// Whether `host` is an IPv4 or IPv6 address written out, rather than a name.
bool isAddressLiteral(const std::string& host);

/// A connected stream socket whose transfers never wait. Failures are thrown as `std::system_error`.
class TcpSocket {
public:
    TcpSocket() = default;
    /// Takes over an open descriptor, and turns off waiting and the coalescing of small writes.
    explicit TcpSocket(int descriptor);
    TcpSocket(TcpSocket&& other) noexcept;
    TcpSocket& operator=(TcpSocket&& other) noexcept;
    ~TcpSocket();

    /// Looks `host` up and connects. Blocks, so it belongs on a worker thread.
    static TcpSocket connect(const std::string& host, int port, AddressFamily family);

    /// The count of bytes taken in; nothing when none are waiting, and 0 when the peer has closed or `into` is empty.
    std::optional<std::size_t> receive(std::span<std::uint8_t> into);
    /// The count of bytes that the system accepted, which may be 0.
    std::size_t send(std::span<const std::uint8_t> bytes);
    /// Any later transfer fails.
    void close();

    bool isOpen() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }
    std::uint16_t localPort() const;
    std::uint16_t peerPort() const;
    std::uint64_t bytesSent() const { return sent_; }
    std::uint64_t bytesRead() const { return received_; }
    /// Everything that has reached this end, read or not.
    std::uint64_t bytesArrived() const;

private:
    int descriptor_ = -1;
    std::uint64_t sent_ = 0;
    std::uint64_t received_ = 0;
};

}  // namespace legions
