// The parameter files of the suite and the numbers the programs read from
// them. Programs with a block of numbers name theirs as base + offset.
#pragma once

namespace params {

inline constexpr const char* kMainParameterFile = "QD.PRM";
inline constexpr const char* kLetterRestartFile = "TV.PRM";

// Blocks of QD.PRM (ProgramParameterBase of each program).
inline constexpr int kCashBookParameterBase = 20;
inline constexpr int kArticleParameterBase = 60;
inline constexpr int kCustomerParameterBase = 80;
inline constexpr int kSupplierParameterBase = 100;
inline constexpr int kInvoicingParameterBase = 220;
inline constexpr int kIncomingInvoiceParameterBase = 260;
inline constexpr int kSmallMasterParameterBase = 0;  // cost types, closing and booking texts

// Offsets within a block.
inline constexpr int ListLayoutParameter = 1;
inline constexpr int ListOrderParameter = 2;
inline constexpr int ListOutputParameter = 3;

// Print settings, read by every working program.
inline constexpr int PrinterInitParameter = 13;
inline constexpr int PageEndParameter = 14;
inline constexpr int LeftMarginParameter = 15;
inline constexpr int FixedPointEntryParameter = 18;
inline constexpr int CompanyNameParameter = 19;

// Cash book and the programs that book into it.
inline constexpr int ListNetParameter = 31;   // "NETTO": the cash-book list shows net amounts
inline constexpr int EntryNetParameter = 32;  // "NETTO": cash-book amounts are typed net
inline constexpr int VatRateParameter = 33;
inline constexpr int ExpenseCostTypeParameter = 34;
inline constexpr int IncomeCostTypeParameter = 35;
inline constexpr int BwaOtherCostTypeParameter = 36;
inline constexpr int PaymentTypeParameter = 38;
inline constexpr int FirstEntryNumberParameter = 39;
inline constexpr int AccountSheetPagesParameter = 40;
inline constexpr int InputVatAccountParameter = 113;
inline constexpr int OutputVatAccountParameter = 114;

// Articles.
inline constexpr int DefaultSupplierParameter = 71;
inline constexpr int DefaultUnitParameter = 72;
inline constexpr int NetDisplayParameter = 73;

// Invoicing.
inline constexpr int FirstInvoiceNumberParameter = 231;
inline constexpr int FirstPositionNumberParameter = 232;
inline constexpr int PositionNumberStepParameter = 233;
inline constexpr int DocumentMarginParameter = 235;
inline constexpr int StockKeepingParameter = 240;

// Incoming invoices: "BRUTTO" types amounts gross, "NETTO" lists them net.
inline constexpr int IncomingEntryGrossParameter = 229;
inline constexpr int IncomingListNetParameter = 278;

// Pick lists.
inline constexpr int CustomerPickKeyParameter = 400;
inline constexpr int SupplierPickKeyParameter = 401;
inline constexpr int ArticlePickKeyParameter = 402;

// Sender lines 500-507 of documents, letters and the short business report
// (506 is the bank code, 507 the bank).
inline constexpr int SenderDataParameters = 500;
inline constexpr int kSenderDataCount = 8;

// TV.PRM: restart mode ("EDIT", "TAB") and address number after a letter.
inline constexpr int kCustomerRestartMode = 1;
inline constexpr int kCustomerRestartNumber = 2;
inline constexpr int kSupplierRestartMode = 11;
inline constexpr int kSupplierRestartNumber = 12;

}  // namespace params
