/*
 * Copies the active rows of gift_certificate into a report cache in one pass and shows the result
 * over the parent. Columns are declared and the cache is opened before the query runs; each
 * certificate then fills one row and adds to a running sum of what is still unredeemed. The footer
 * comes after the loop because the sum is complete only then.
 */
#include "reports/generators/GiftCertificateUsageReport.h"

#include "core/juxApplication.h"
#include "reports/generators/juxReportProcedure.h"
#include "reports/generators/juxReportQuery.h"

void PrintGiftCertificateUsageReport(juxComponent* parent, const juxString&, const juxString&) {
    juxReportProcedure report(u"Gift Certificates", 20);
    report.AddHeaderLine(12, u"Gift Certificate usage Report", juxString());
    report.AddSpacer();
    using P = juxReportProcedure;
    constexpr int text = juxMasterDetailReport::KindText;
    constexpr int number = juxMasterDetailReport::KindNumber;
    report.AddColumn(u"certificateno", u"Certificate\nNumber", 1, P::kLeft, text);
    report.AddColumn(u"customername", u"Customer\nName", 2, P::kLeft, text);
    report.AddColumn(u"note", u"Note", 2, P::kLeft, text);
    report.AddColumn(u"purchasevalue", u"Purchase\nValue", 1, P::kRight, number);
    report.AddColumn(u"redemptionvalue", u"Redemption\nValue", 1, P::kRight, number);
    report.AddColumn(u"redeemedvalue", u"Redeemed\nValue", 1, P::kRight, number);
    // The cache columns repeat the names of the page columns above, and SetValue in the loop uses
    // them again; a renamed column has to change in all three places.
    report.AddCacheColumn(u"certificateno", 20);
    report.AddCacheColumn(u"customername", 60);
    report.AddCacheColumn(u"note", 100);
    report.AddCacheColumn(u"purchasevalue", 20);
    report.AddCacheColumn(u"redemptionvalue", 20);
    report.AddCacheColumn(u"redeemedvalue", 20);
    report.OpenCache();
    double unredeemed = 0.0;
    {
        juxReportQuery certificates;
        certificates.AddFilter(u"isActive", u"<>", u"N");
        for (bool more = certificates.Open(u"gift_certificate"); more; more = certificates.Next()) {
            // A certificate without a row is passed over whole, so it adds nothing to the footer
            // sum either; the for statement still steps to the next one.
            if (!report.AppendRow()) {
                continue;
            }
            // Both values are held as text because they are used twice, shown as stored and read
            // as numbers for the sum.
            const juxString redemption = certificates.Value(u"redemptionvalue");
            const juxString redeemed = certificates.Value(u"redeemedvalue");
            report.SetValue(u"certificateno", certificates.Value(u"identitycertno"));
            report.SetValue(u"customername", certificates.Value(u"buyerfirstname") + u" " +
                                                 certificates.Value(u"buyerlastname"));
            report.SetValue(u"note", certificates.Value(u"note"));
            report.SetValue(u"purchasevalue", certificates.Value(u"purchasevalue"));
            report.SetValue(u"redemptionvalue", redemption);
            report.SetValue(u"redeemedvalue", redeemed);
            // A certificate of 50 with 20 redeemed adds 30, and a fully redeemed one adds 0.
            unredeemed += redemption.ToDouble() - redeemed.ToDouble();
        }
    }
    juxString face;
    juxApplication::GetDefaultFontName(face);
    report.AddFooterLine(face, 10, juxString(),
                         u"Total Un-redeemed Value:       " + juxString::FromDouble(unredeemed, 2));
    report.Show(parent);
}
