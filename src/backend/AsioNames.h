#pragma once

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/system/error_code.hpp>

// The short names that the server's own files give the networking library. Only those files
// include it.
namespace tovalin::asio_names {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using ErrorCode = boost::system::error_code;

}  // namespace tovalin::asio_names
