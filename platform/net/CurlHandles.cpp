// The libcurl owner types.
#include "platform/net/CurlHandles.h"

#include <mutex>
#include <utility>

namespace platform {

// Wraps libcurl's create and free calls so that a handle is released once by its owner. A move
// takes the pointer and leaves null in the source, whose destructor then has nothing to free. Null
// is also how a failed creation shows, so an easy handle is tested before use.
CurlEasy::CurlEasy() {
    static std::once_flag setUp;
    std::call_once(setUp, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    m_handle = curl_easy_init();
}

CurlEasy::~CurlEasy() {
    if (m_handle != nullptr) {
        curl_easy_cleanup(m_handle);
    }
}

CurlEasy::CurlEasy(CurlEasy&& other) noexcept : m_handle(std::exchange(other.m_handle, nullptr)) {}

CurlEasy& CurlEasy::operator=(CurlEasy&& other) noexcept {
    // Without this test a self-move would free the handle and then store the dead pointer back.
    if (this != &other) {
        if (m_handle != nullptr) {
            curl_easy_cleanup(m_handle);
        }
        m_handle = std::exchange(other.m_handle, nullptr);
    }
    return *this;
}

// A null easy handle gives a null message without a call to curl_mime_init.
CurlMime::CurlMime(const CurlEasy& easy) : m_mime(easy ? curl_mime_init(easy.Get()) : nullptr) {}

CurlMime::~CurlMime() {
    curl_mime_free(m_mime);
}

CurlMime::CurlMime(CurlMime&& other) noexcept : m_mime(std::exchange(other.m_mime, nullptr)) {}

CurlMime& CurlMime::operator=(CurlMime&& other) noexcept {
    if (this != &other) {
        curl_mime_free(m_mime);
        m_mime = std::exchange(other.m_mime, nullptr);
    }
    return *this;
}

CurlStringList::~CurlStringList() {
    curl_slist_free_all(m_list);
}

CurlStringList::CurlStringList(CurlStringList&& other) noexcept
    : m_list(std::exchange(other.m_list, nullptr)) {}

CurlStringList& CurlStringList::operator=(CurlStringList&& other) noexcept {
    if (this != &other) {
        curl_slist_free_all(m_list);
        m_list = std::exchange(other.m_list, nullptr);
    }
    return *this;
}

bool CurlStringList::Append(const std::string& text) {
    // The result goes to a local first, since storing a null directly would lose the nodes already
    // in m_list.
    curl_slist* grown = curl_slist_append(m_list, text.c_str());
    if (grown == nullptr) {
        return false;
    }
    m_list = grown;
    return true;
}

} // namespace platform
