// The four groups of family-wide default rows, each in a recordset of its own.
#include "schema/InsertCommonDefaultRows.h"

#include "core/juxFieldCipher.h"
#include "schema/SeedRecordset.h"

#include <vector>

namespace {

// The counters in the order they are added, with their start values: each hands out 1 first, the
// employee counter 2.
struct SeedCounter {
    const char16_t* name;
    const char16_t* startValue;
};
constexpr SeedCounter kCounters[] = {
    {u"IDENTITYADDRESSNO", u"0"},
    {u"IDENTITYSHIPCODENO", u"0"},
    {u"IDENTITYFOBCODENO", u"0"},
    {u"IDENTITYROLEID", u"0"},
    {u"IDENTITYSHIPCOMPANYNO", u"0"},
    {u"IDENTITYCATEGORYNO", u"0"},
    {u"IDENTITYEMPLOYEENO", u"1"},
    {u"IDENTITYACCOUNTNO", u"0"},
    {u"IDENTITYSALESTAXNO", u"0"},
    {u"IDENTITYPAYMENTNO", u"0"},
    {u"IDENTITYREFUNDNO", u"0"},
    {u"IDENTITYCREDITNO", u"0"},
    {u"IDENTITYCUSTOMERNO", u"0"},
    {u"IDENTITYINVOICENO", u"0"},
    {u"IDENTITYORDERNO", u"0"},
    {u"IDENTITYSUPPLIERNO", u"0"},
    {u"IDENTITYPAYEENO", u"0"},
    {u"IDENTITYITEMNO", u"0"},
    {u"IDENTITYDEPTNO", u"0"},
    {u"IDENTITYASSETNO", u"0"},
    {u"IDENTITYRETURNNO", u"0"},
    {u"IDENTITYCERTIFICATENO", u"0"},
    {u"IDENTITYPAYMENTMETHODNO", u"0"},
    {u"IDENTITYPAYROLLCODENO", u"0"},
    {u"IDENTITYOPTIONNO", u"0"},
    {u"IDENTITYOPTIONSELECTIONNO", u"0"},
    {u"IDENTITYJOBTITLENO", u"0"},
    {u"IDENTITYPREPAIDSERVICESNO", u"0"},
    {u"IDENTITYBASICAPPOINTMENTNO", u"0"},
    {u"IDENTITYCARRIERNO", u"0"},
};

constexpr const char16_t* kCarrierCounter = u"IDENTITYCARRIERNO";

// No code for Kansas, Kentucky or Louisiana: the list is kept as the programs have always seeded it;
// the states setup screen adds others.
constexpr const char16_t* kStateCodes[] = {
    u"AL", u"AK", u"AZ", u"AR", u"CA", u"CO", u"CT", u"DE", u"DC", u"FL", u"GA", u"HI",
    u"ID", u"IL", u"IN", u"IA", u"ME", u"MD", u"MA", u"MI", u"MN", u"MS", u"MO", u"MT",
    u"NE", u"NV", u"NH", u"NJ", u"NM", u"NY", u"NC", u"ND", u"OH", u"OK", u"OR", u"PA",
    u"RI", u"SC", u"SD", u"TN", u"TX", u"UT", u"VT", u"VA", u"WA", u"WV", u"WI", u"WY",
};

// The carriers in the order they are numbered, each with its published e-mail-to-SMS gateway domain (a
// text for one of its numbers is mailed to number@domain). Several of these carriers no longer exist
// and their gateways may not answer: the list is only the table's first content, and the SMS carriers
// screen edits the rows.
struct SeedCarrier {
    const char16_t* name;
    const char16_t* emailDomain;
};
constexpr SeedCarrier kCarriers[] = {
    {u"Boost Mobile", u"myboostmobile.com"},
    {u"T-Mobile", u"tmomail.net"},
    {u"Virgin Mobile", u"vmobl.com"},
    {u"Cingular", u"cingularme.com"},
    {u"Sprint Nextel", u"messaging.sprintpcs.com"},
    {u"Verizon", u"vtext.com"},
    {u"Nextel", u"messaging.nextel.com"},
    {u"US Cellular", u"email.uscc.net"},
    {u"SunCom", u"tms.suncom.com"},
    {u"Powertel", u"ptel.net"},
    {u"AT&T (Cingular)", u"txt.att.net"},
    {u"Alltel", u"message.alltel.com"},
    {u"Metro PCS", u"mymetropcs.com"},
};

// The opening hours' columns for each day, Monday's without a day suffix; every day opens at 10:00 and
// closes at 18:00.
constexpr const char16_t* kDaySuffixes[] = {u"",       u"Tuesday",  u"Wednesday", u"Thursday",
                                            u"Friday", u"Saturday", u"Sunday"};
struct HourColumn {
    const char16_t* prefix;
    const char16_t* value;
};
constexpr HourColumn kHourColumns[] = {
    {u"starthour", u"10"}, {u"startminute", u"0"}, {u"endhour", u"18"}, {u"endminute", u"0"}};

void InsertCounters(juxDatabase& database) {
    SeedRecordset counters(database);
    counters.OnlyActive();
    if (!counters.Open(u"identitykeys")) {
        return;
    }
    std::vector<juxString> names;
    for (const SeedCounter& counter : kCounters) {
        names.emplace_back(counter.name);
    }
    const std::vector<bool> present = counters.FindKeyNames(names);
    for (size_t i = 0; i < names.size(); ++i) {
        if (!present[i]) {
            counters.AddCounter(names[i], kCounters[i].startValue);
        }
    }
}

void InsertStates(juxDatabase& database) {
    SeedRecordset states(database);
    states.OnlyActive();
    if (!states.Open(u"states") || states.MoveFirst()) {
        return;
    }
    for (const char16_t* code : kStateCodes) {
        if (states.AddRow()) {
            states.Set(u"abbreviation", code);
            states.Set(u"statename", code);
        }
    }
    states.Update();
}

// The counter's first row (active or not) is set to next, in keyvalue and enciphered in csm, so that
// the next carrier takes the number after it.
void SetCarrierCounter(juxDatabase& database, const juxString& next) {
    SeedRecordset counter(database);
    counter.Filter(u"keyname", u"=", kCarrierCounter);
    if (!counter.Open(u"identitykeys") || !counter.MoveFirst()) {
        return;
    }
    juxString plain = next;
    juxString check;
    // Without an installed key the check copy stays empty; the counter then counts by keyvalue alone.
    EncryptText(check, plain);
    counter.Set(u"keyvalue", next);
    counter.Set(u"csm", check);
    counter.Update();
}

void InsertSmsCarriers(juxDatabase& database) {
    SeedRecordset carriers(database);
    carriers.OnlyActive();
    if (!carriers.Open(u"smscarrier") || carriers.MoveFirst()) {
        return;
    }
    // A carrier whose row cannot be added takes no number: the numbers stay without gaps.
    int next = 1;
    for (const SeedCarrier& carrier : kCarriers) {
        if (carriers.AddRow()) {
            carriers.Set(u"identitycarrierno", juxString::FromInt(next));
            carriers.Set(u"carriername", carrier.name);
            carriers.Set(u"emaildomain", carrier.emailDomain);
            ++next;
        }
    }
    carriers.Update();
    // One more than the number of carriers added, as the programs have always left it.
    SetCarrierCounter(database, juxString::FromInt(next));
}

void InsertGeneralSetup(juxDatabase& database) {
    SeedRecordset setup(database);
    setup.OnlyActive();
    if (!setup.Open(u"generalsetup") || setup.MoveFirst() || !setup.AddRow()) {
        return;
    }
    for (const char16_t* day : kDaySuffixes) {
        for (const HourColumn& column : kHourColumns) {
            setup.Set(juxString(column.prefix) + day, column.value);
        }
    }
    setup.Set(u"weeksPerSchedule", u"1");
    // A new database asks employees for their password at login and at the punch clock; the owner can
    // turn that off in the global settings. Left empty, any active employee, administrators included,
    // would be let in by user name alone.
    setup.Set(u"employeePasswordRequired", u"Y");
    setup.Update();
}

} // namespace

void InsertCommonDefaultRows(juxDatabase* database) {
    if (database == nullptr) {
        return;
    }
    InsertCounters(*database);
    InsertStates(*database);
    InsertSmsCarriers(*database);
    InsertGeneralSetup(*database);
}
