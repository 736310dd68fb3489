# The Debian package: cpack in a configured build folder writes mrtpro_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mrtpro)
set(CPACK_PACKAGE_VENDOR "Brannoway Software")
set(CPACK_PACKAGE_CONTACT "Brannoway Software <${MRT_SUPPORT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan calculator with payment tables, schedules, APR and offer comparison")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Mirelton Pro calculates level-payment loans. Enter a loan amount, a term\n"
  "in months, an annual interest rate or a monthly payment, choose which of\n"
  "the four to calculate, and it fills a table of 11 by 7 results around the\n"
  "values entered, printed as a one-page chart or saved as PDF.\n"
  "\n"
  "Any loan of the table opens as an amortization schedule paid weekly,\n"
  "every two weeks, twice a month, monthly, quarterly, yearly or in the\n"
  "accelerated forms, with extra payments, yearly totals, the APR and the\n"
  "APRC. Up to four loan offers with their points and fees compare side by\n"
  "side. Loans and offers keep to files of their own, and the program speaks\n"
  "English, German, French and Spanish.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${MRT_MAKER_HOST}/MrtPro/MrtPro.htm")
# The libraries come from the binary itself; the report's face Arial is Liberation Sans here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Qt's own dialogs and message box buttons in the program's other languages; the desktop's
# database of file types, which learns the loan and offers files from the package.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, shared-mime-info")
set(CPACK_STRIP_FILES ON)
include(CPack)
