// OdbcConnectionText: parsing of provider connection texts and their ODBC equivalents.
#include "platform/odbc/OdbcConnectionText.h"

#include "platform/odbc/OdbcError.h"

#include <charconv>
#include <map>
#include <string>
#include <vector>

namespace {

// Translates a provider-style connection text into an ODBC connection string. FromProviderText has
// Parse split the text into a map of folded keys, picks SqlServer or Db2 by the provider name, and
// returns the string together with an optional login time-out. Each translator first refuses
// unknown options and Windows authentication, then writes its entries one by one through
// OdbcQuotedEntry. Faults go through Refuse, which throws, so no half-translated result reaches a
// caller. Messages name keys as they were written and leave out values, except for the name of an
// unsupported provider.
[[noreturn]] void Refuse(std::u16string_view reason) {
    throw OdbcError(u"Connection text: " + std::u16string(reason));
}

bool IsSpace(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

std::u16string Trim(std::u16string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsSpace(text[begin])) {
        ++begin;
    }
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return std::u16string(text.substr(begin, end - begin));
}

// Folds only A to Z, so the result does not depend on a locale. The words and keys it is compared
// with must be written in lower case.
std::u16string Folded(std::u16string_view text) {
    std::u16string out(text);
    for (char16_t& c : out) {
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c + 32);
        }
    }
    return out;
}

struct Entry {
    std::u16string key; // as written, for messages
    std::u16string value;
};

// key=value entries separated by ";"; a value may be quoted with " or ', the quote doubled inside.
// Keys are folded to lower case; the last of a repeated key holds.
std::map<std::u16string, Entry> Parse(std::u16string_view text) {
    std::map<std::u16string, Entry> entries;
    size_t pos = 0;
    while (pos < text.size()) {
        // Skipping separators here makes empty entries harmless: "a=1;;b=2;" gives two entries,
        // and a trailing ";" adds none.
        if (IsSpace(text[pos]) || text[pos] == u';') {
            ++pos;
            continue;
        }
        size_t keyEnd = pos;
        while (keyEnd < text.size() && text[keyEnd] != u'=' && text[keyEnd] != u';') {
            ++keyEnd;
        }
        // The key is trimmed at both ends, but spaces inside it stay, so "Data  Source" with two
        // spaces is a different key from "Data Source".
        std::u16string key = Trim(text.substr(pos, keyEnd - pos));
        if (keyEnd == text.size() || text[keyEnd] != u'=') {
            // The text of such an entry is not shown: it may be a password written without its key.
            Refuse(u"an entry has no \"=\".");
        }
        pos = keyEnd + 1;
        while (pos < text.size() && IsSpace(text[pos]) && text[pos] != u';') {
            ++pos;
        }
        std::u16string value;
        // Only a quote at the very start of the value opens a quoted value; one further in is an
        // ordinary character, so pwd=a"b keeps its quote.
        if (pos < text.size() && (text[pos] == u'"' || text[pos] == u'\'')) {
            char16_t quote = text[pos++];
            bool closed = false;
            while (pos < text.size()) {
                if (text[pos] == quote) {
                    // A doubled quote stands for one and does not end the value: "a""b" in double
                    // quotes gives a"b. The other kind of quote needs no doubling, and a ";"
                    // inside the quotes is part of the value.
                    if (pos + 1 < text.size() && text[pos + 1] == quote) {
                        value += quote;
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    closed = true;
                    break;
                }
                value += text[pos++];
            }
            if (!closed) {
                Refuse(u"the quoted value of \"" + key + u"\" is not closed.");
            }
            while (pos < text.size() && IsSpace(text[pos])) {
                ++pos;
            }
            // After the closing quote only white space may come before ";" or the end. Anything
            // else suggests a quote that was not doubled, and is refused rather than cut off.
            if (pos < text.size() && text[pos] != u';') {
                Refuse(u"the quoted value of \"" + key + u"\" is followed by more text.");
            }
        } else {
            size_t valueEnd = pos;
            while (valueEnd < text.size() && text[valueEnd] != u';') {
                ++valueEnd;
            }
            // An unquoted value runs to the next ";" and loses its outer white space; a value that
            // needs such spaces or a ";" has to be quoted.
            value = Trim(text.substr(pos, valueEnd - pos));
            pos = valueEnd;
        }
        // A NUL would end the connection string early for a reader of zero-terminated text, and
        // the entries after it would be lost.
        if (value.find(u'\0') != std::u16string::npos) {
            Refuse(u"the value of \"" + key + u"\" holds a NUL character.");
        }
        std::u16string folded = Folded(key);
        // The entry keeps the key as written beside the folded one, so messages can show the
        // user's own spelling. Assignment replaces an earlier entry of the same key.
        entries[folded] = Entry{key, value};
    }
    return entries;
}

// Looks up the first of several spellings of one option that the text holds (each spelling is a
// folded key); the later-written of two spellings is not tracked, as no stored text mixes them.
const Entry* Find(const std::map<std::u16string, Entry>& entries,
                  std::initializer_list<std::u16string_view> spellings) {
    // The order of the spellings decides, not their order in the text, and a spelling with an
    // empty value still counts as found. The returned pointer refers into the map and is valid
    // only as long as the map is.
    for (std::u16string_view spelling : spellings) {
        auto found = entries.find(std::u16string(spelling));
        if (found != entries.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

bool IsOneOf(std::u16string_view key, std::initializer_list<std::u16string_view> spellings) {
    for (std::u16string_view spelling : spellings) {
        if (key == spelling) {
            return true;
        }
    }
    return false;
}

// True for "yes"-like words, false for "no"-like ones; anything else is refused.
bool ParseSwitch(const Entry& entry, std::initializer_list<std::u16string_view> yesWords) {
    std::u16string value = Folded(entry.value);
    // The words that mean yes differ by option and come from the caller, while the words for no
    // are the same for each. An empty value is neither and is refused.
    if (IsOneOf(value, yesWords)) {
        return true;
    }
    if (IsOneOf(value, {u"false", u"no", u"0"})) {
        return false;
    }
    Refuse(u"\"" + entry.key + u"\" has a value that is not understood.");
}

// Accepts digits only, so signs and spaces give no result. Zero is accepted, and callers that
// cannot use it must test for it. With a maximum of 65535, "1433" gives 1433, while "", "-1" and
// "70000" give nothing.
std::optional<int> ParseNumber(std::u16string_view text, int maximum) {
    std::string digits;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        digits += static_cast<char>(c);
    }
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars reports a number too large for int as an error, so a long run of digits is
    // refused and does not wrap round to a small value.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || value > maximum) {
        return std::nullopt;
    }
    return value;
}

// A missing option gives no value, and the caller's time-out then stays in force; an option that
// is present but unreadable throws.
std::optional<int> ParseTimeout(const Entry* entry) {
    if (!entry) {
        return std::nullopt;
    }
    std::optional<int> seconds = ParseNumber(entry->value, 1000000);
    if (!seconds) {
        Refuse(u"\"" + entry->key + u"\" is not a number of seconds.");
    }
    return seconds;
}

// Returns the digits as written once they prove to be from 1 to 65535. The text is passed apart
// from the entry because it may be only part of the value, as in "db01,1500"; the entry serves the
// message.
std::u16string ParsePort(const Entry& entry, std::u16string_view text) {
    std::optional<int> port = ParseNumber(text, 65535);
    if (!port || *port == 0) {
        Refuse(u"\"" + entry.key + u"\" does not hold a TCP port number.");
    }
    return std::u16string(text);
}

// Only the text is folded, so the prefix must be given in lower case.
bool StartsWith(std::u16string_view text, std::u16string_view prefix) {
    return text.size() >= prefix.size() && Folded(text.substr(0, prefix.size())) == prefix;
}

// An explicit "no", "false" or "0" passes, since it asks for the login by user id and password
// that is supported. A word that ParseSwitch does not know throws as well, so an unclear setting
// is not passed over.
void RefuseWindowsAuthentication(const std::map<std::u16string, Entry>& entries) {
    if (const Entry* integrated = Find(entries, {u"integrated security"})) {
        if (ParseSwitch(*integrated, {u"sspi", u"true", u"yes"})) {
            Refuse(u"Windows authentication (\"" + integrated->key +
                   u"\") cannot be used here; give a user id and a password instead.");
        }
    }
    if (const Entry* trusted = Find(entries, {u"trusted_connection"})) {
        if (ParseSwitch(*trusted, {u"yes", u"true"})) {
            Refuse(u"Windows authentication (\"" + trusted->key +
                   u"\") cannot be used here; give a user id and a password instead.");
        }
    }
}

// Compares folded keys but reports the key as written. With several unknown options the message
// names the first in the map's sorted order, not the first in the text.
void RefuseUnknown(const std::map<std::u16string, Entry>& entries,
                   std::initializer_list<std::u16string_view> known) {
    for (const auto& [folded, entry] : entries) {
        if (!IsOneOf(folded, known)) {
            Refuse(u"the option \"" + entry.key + u"\" is not supported.");
        }
    }
}

void SqlServer(const std::map<std::u16string, Entry>& entries, const OdbcDriverNames& drivers,
               std::u16string& out, std::optional<int>& timeout) {
    // Being in this list means only that an option is accepted. Some of them, such as "packet
    // size" and "persist security info", are not looked at again and have no effect on the result.
    RefuseUnknown(entries, {u"provider",
                            u"data source",
                            u"server",
                            u"address",
                            u"addr",
                            u"network address",
                            u"initial catalog",
                            u"database",
                            u"user id",
                            u"uid",
                            u"user",
                            u"password",
                            u"pwd",
                            u"integrated security",
                            u"trusted_connection",
                            u"connect timeout",
                            u"connection timeout",
                            u"application name",
                            u"workstation id",
                            u"network library",
                            u"network",
                            u"net",
                            u"use encryption for data",
                            u"encrypt",
                            u"persist security info",
                            u"auto translate",
                            u"packet size",
                            u"use procedure for prepare",
                            u"ole db services",
                            u"tag with column collation when possible"});
    RefuseWindowsAuthentication(entries);
    // A missing library option is fine, because TCP/IP is what the translation produces anyway.
    if (const Entry* library = Find(entries, {u"network library", u"network", u"net"})) {
        if (Folded(library->value) != u"dbmssocn") {
            Refuse(u"only TCP/IP (\"" + library->key + u"=dbmssocn\") reaches the server here.");
        }
    }

    const Entry* server = Find(entries, {u"data source", u"server", u"address", u"addr", u"network address"});
    std::u16string host = server ? server->value : std::u16string();
    if (host.empty()) {
        Refuse(u"the server (\"Data Source\") is missing.");
    }
    // The prefix comes off before the port and the instance are split. "tcp:db01\SALES,1500"
    // becomes "db01\SALES,1500", then host "db01\SALES" with port "1500".
    if (StartsWith(host, u"tcp:")) {
        host = Trim(std::u16string_view(host).substr(4));
    } else if (StartsWith(host, u"np:") || StartsWith(host, u"lpc:")) {
        Refuse(u"only TCP/IP reaches the server here (\"" + server->key + u"\" names another protocol).");
    }
    std::u16string port;
    // The port goes first, so that what follows the backslash is the instance name alone.
    if (size_t comma = host.rfind(u','); comma != std::u16string::npos) {
        port = ParsePort(*server, Trim(std::u16string_view(host).substr(comma + 1)));
        host = Trim(std::u16string_view(host).substr(0, comma));
    }
    // "(local)" and "." are this machine; an instance name after "\" is kept for the driver to look up.
    size_t backslash = host.find(u'\\');
    // Without a backslash the position is npos, and substr then takes the whole host as the
    // machine name.
    std::u16string machine = host.substr(0, backslash);
    if (machine == u"." || Folded(machine) == u"(local)") {
        machine = u"localhost";
    }
    // The instance part is added only when there is a backslash, as substr with npos as its start
    // would throw. ".\SALES" becomes "localhost\SALES".
    host = backslash == std::u16string::npos ? machine : machine + host.substr(backslash);
    // Catches what only shows after splitting: "tcp:" and ",1500" leave no host, and ".\" leaves a
    // backslash without an instance name.
    if (host.empty() || host == u"localhost\\") {
        Refuse(u"the server (\"" + server->key + u"\") is not understood.");
    }
    // SQL Server's own port unless an instance name is to be looked up.
    if (port.empty() && backslash == std::u16string::npos) {
        port = u"1433";
    }

    out = OdbcQuotedEntry(u"Driver", drivers.sqlServer) + u";" + OdbcQuotedEntry(u"Server", host);
    if (!port.empty()) {
        out += u";" + OdbcQuotedEntry(u"Port", port);
    }
    // An empty database name is treated like a missing one and gives no entry.
    if (const Entry* database = Find(entries, {u"initial catalog", u"database"});
        database && !database->value.empty()) {
        out += u";" + OdbcQuotedEntry(u"Database", database->value);
    }
    if (const Entry* user = Find(entries, {u"user id", u"uid", u"user"})) {
        out += u";" + OdbcQuotedEntry(u"UID", user->value);
    }
    if (const Entry* password = Find(entries, {u"password", u"pwd"})) {
        out += u";" + OdbcQuotedEntry(u"PWD", password->value);
    }
    out += u";" + OdbcQuotedEntry(u"TDS_Version", drivers.tdsVersion);
    if (const Entry* application = Find(entries, {u"application name"})) {
        out += u";" + OdbcQuotedEntry(u"APP", application->value);
    }
    if (const Entry* workstation = Find(entries, {u"workstation id"})) {
        out += u";" + OdbcQuotedEntry(u"WSID", workstation->value);
    }
    if (const Entry* encrypt = Find(entries, {u"use encryption for data", u"encrypt"})) {
        // The entry is written only when encryption is asked for; with a "no" or without the
        // option the string does not mention encryption.
        if (ParseSwitch(*encrypt, {u"true", u"yes", u"1"})) {
            out += u";" + OdbcQuotedEntry(u"Encryption", u"require");
        }
    }
    // The time-out is handed back beside the string, not written into it; OdbcConnection::Open
    // puts it in place of the caller's login time-out.
    timeout = ParseTimeout(Find(entries, {u"connect timeout", u"connection timeout"}));
}

void Db2(const std::map<std::u16string, Entry>& entries, const OdbcDriverNames& drivers, std::u16string& out,
         std::optional<int>& timeout) {
    RefuseUnknown(entries,
                  {u"provider", u"database", u"data source", u"hostname", u"port", u"protocol", u"uid",
                   u"user id", u"pwd", u"password", u"integrated security", u"trusted_connection",
                   u"connect timeout", u"connection timeout", u"persist security info"});
    RefuseWindowsAuthentication(entries);
    // "Data Source" names the database here, whereas in SqlServer it names the server.
    const Entry* database = Find(entries, {u"database", u"data source"});
    if (!database || database->value.empty()) {
        Refuse(u"the database (\"Database\") is missing.");
    }
    // A missing protocol passes; one that is given must be TCPIP, in any case of letters.
    if (const Entry* protocol = Find(entries, {u"protocol"});
        protocol && Folded(protocol->value) != u"tcpip") {
        Refuse(u"only TCP/IP (\"" + protocol->key + u"=TCPIP\") reaches the server here.");
    }
    out = OdbcQuotedEntry(u"Driver", drivers.db2) + u";" + OdbcQuotedEntry(u"Database", database->value);
    // Without a host name the database is an alias in the client's own catalogue.
    if (const Entry* host = Find(entries, {u"hostname"}); host && !host->value.empty()) {
        out += u";" + OdbcQuotedEntry(u"Hostname", host->value);
        // Port and protocol are written only together with a host name; a port given without one
        // is left out and not checked.
        if (const Entry* port = Find(entries, {u"port"})) {
            out += u";" + OdbcQuotedEntry(u"Port", ParsePort(*port, port->value));
        }
        out += u";" + OdbcQuotedEntry(u"Protocol", u"TCPIP");
    }
    if (const Entry* user = Find(entries, {u"uid", u"user id"})) {
        out += u";" + OdbcQuotedEntry(u"Uid", user->value);
    }
    if (const Entry* password = Find(entries, {u"pwd", u"password"})) {
        out += u";" + OdbcQuotedEntry(u"Pwd", password->value);
    }
    timeout = ParseTimeout(Find(entries, {u"connect timeout", u"connection timeout"}));
}

// Accepts the bare name or the name followed by "." and a version: "sqloledb" and "sqloledb.1"
// match, while "sqloledbx" does not.
bool IsProvider(std::u16string_view folded, std::u16string_view name) {
    return folded == name || (folded.size() > name.size() && folded.substr(0, name.size()) == name &&
                              folded[name.size()] == u'.');
}

} // namespace

std::u16string OdbcQuotedEntry(std::u16string_view key, std::u16string_view value) {
    std::u16string out(key);
    out += u"={";
    // Inside braces only "}" can end the value, so it alone is doubled. For the key PWD, the value
    // a}b;c gives PWD={a}}b;c}, and the ";" stays part of the value.
    for (char16_t c : value) {
        out += c;
        if (c == u'}') {
            out += u'}';
        }
    }
    out += u'}';
    return out;
}

OdbcConnectionText OdbcConnectionText::FromProviderText(std::u16string_view text,
                                                        const OdbcDriverNames& drivers) {
    OdbcConnectionText result;
    std::map<std::u16string, Entry> entries = Parse(text);
    auto provider = entries.find(u"provider");
    if (provider == entries.end()) {
        // The text is handed on as written, not rebuilt from the entries, and the time-out stays
        // unset.
        result.m_connectionString = std::u16string(text);
        return result;
    }
    std::u16string name = Folded(provider->second.value);
    if (IsProvider(name, u"sqloledb")) {
        SqlServer(entries, drivers, result.m_connectionString, result.m_loginTimeoutSeconds);
    } else if (IsProvider(name, u"ibmdadb2")) {
        Db2(entries, drivers, result.m_connectionString, result.m_loginTimeoutSeconds);
    } else {
        Refuse(u"the provider \"" + provider->second.value +
               u"\" is not supported; SQL Server (SQLOLEDB) and DB2 (IBMDADB2) are.");
    }
    return result;
}
