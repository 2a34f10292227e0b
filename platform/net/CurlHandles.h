// Owner types of libcurl's handles: the easy handle of one transfer, a MIME message and a string list.
// Each releases its handle in its destructor; copies are deleted, moves allowed. The process-wide
// library set-up runs once, on the first easy handle.
#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

class CurlEasy {
  public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(CurlEasy&& other) noexcept;
    CurlEasy& operator=(CurlEasy&& other) noexcept;
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    CURL* Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }

  private:
    CURL* m_handle = nullptr;
};

class CurlMime {
  public:
    explicit CurlMime(const CurlEasy& easy);
    ~CurlMime();
    CurlMime(CurlMime&& other) noexcept;
    CurlMime& operator=(CurlMime&& other) noexcept;
    CurlMime(const CurlMime&) = delete;
    CurlMime& operator=(const CurlMime&) = delete;

    curl_mime* Get() const { return m_mime; }

  private:
    curl_mime* m_mime = nullptr;
};

class CurlStringList {
  public:
    CurlStringList() = default;
    ~CurlStringList();
    CurlStringList(CurlStringList&& other) noexcept;
    CurlStringList& operator=(CurlStringList&& other) noexcept;
    CurlStringList(const CurlStringList&) = delete;
    CurlStringList& operator=(const CurlStringList&) = delete;

    // False when curl could not add the text (the list is unchanged then).
    bool Append(const std::string& text);
    curl_slist* Get() const { return m_list; }

  private:
    curl_slist* m_list = nullptr;
};

} // namespace platform
