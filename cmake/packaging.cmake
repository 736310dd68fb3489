# The Debian package: cpack in a configured build folder writes mrtpro_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME mrtpro)
set(CPACK_PACKAGE_VENDOR "Brannoway Software")
set(CPACK_PACKAGE_CONTACT "Brannoway Software <${MRT_SUPPORT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "loan calculator with spread tables of payments, amounts, rates and terms")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Mirelton Pro calculates level-payment loans with monthly payments.\n"
  "Enter a loan amount, a term in months, an annual interest rate or a\n"
  "monthly payment, choose which of the four to calculate, and it fills a\n"
  "table of 11 by 7 results around the values entered. The table prints as\n"
  "a one-page chart, with a print preview and PDF output.")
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
