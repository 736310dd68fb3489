<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CsvFile</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DocumentField</name>
    <message>
        <source>amortizationMonths</source>
        <translation>durée d&apos;amortissement (mois)</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>montant</translation>
    </message>
    <message>
        <source>annualPercent</source>
        <translation>taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>paiement forfaitaire final</translation>
    </message>
    <message>
        <source>compounding</source>
        <translation>capitalisation</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>eachPayment</source>
        <translation>remboursement anticipé à chaque échéance</translation>
    </message>
    <message>
        <source>eachPaymentFrom</source>
        <translation>remboursement anticipé à partir de l&apos;échéance</translation>
    </message>
    <message>
        <source>extras</source>
        <translation>remboursements anticipés</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>frais</translation>
    </message>
    <message>
        <source>financeCharge</source>
        <translation>coût du crédit</translation>
    </message>
    <message>
        <source>financed</source>
        <translation>financés</translation>
    </message>
    <message>
        <source>firstPaymentDate</source>
        <translation>date de la première échéance</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>périodicité</translation>
    </message>
    <message>
        <source>horizonYears</source>
        <translation>comparaison après (ans)</translation>
    </message>
    <message>
        <source>interestOnlyMonths</source>
        <translation>différé d&apos;amortissement (mois)</translation>
    </message>
    <message>
        <source>loanAmount</source>
        <translation>montant du prêt</translation>
    </message>
    <message>
        <source>loanDate</source>
        <translation>date du prêt</translation>
    </message>
    <message>
        <source>months</source>
        <translation>durée (mois)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>offers</source>
        <translation>offres</translation>
    </message>
    <message>
        <source>oneOff</source>
        <translation>remboursements anticipés ponctuels</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>échéance</translation>
    </message>
    <message>
        <source>pointsPercent</source>
        <translation>points (%)</translation>
    </message>
    <message>
        <source>rateChanges</source>
        <translation>changements de taux</translation>
    </message>
    <message>
        <source>timing</source>
        <translation>paiement</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>remboursement anticipé annuel</translation>
    </message>
    <message>
        <source>yearlyMonth</source>
        <translation>mois du remboursement anticipé annuel</translation>
    </message>
    <message>
        <source>annualPercentAfter</source>
        <translation>taux après les années fixes</translation>
    </message>
    <message>
        <source>fixedYears</source>
        <translation>années à taux fixe</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>%1 has no &quot;%2&quot;.</source>
        <translation>%1 n&apos;a pas de valeur pour «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is not a number.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; outside %3 to %4.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur hors de l&apos;intervalle de %3 à %4.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no whole number.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is not a text.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est pas un texte.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no name of at most %3 characters.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est pas un nom d&apos;au plus %3 caractères.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is neither true nor false.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est ni true ni false.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no date from 1900 to 9999.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est pas une date de 1900 à 9999.</translation>
    </message>
    <message>
        <source>%1 is no JSON object.</source>
        <translation>%1 n&apos;est pas un objet JSON.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no list of %3 to %4.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est pas une liste de %3 à %4 éléments.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is none of %3.</source>
        <translation>%1 a pour «&#xa0;%2&#xa0;» une valeur qui n&apos;est aucune de %3.</translation>
    </message>
    <message>
        <source>It is damaged or cut short (%1 at byte %2).</source>
        <translation>Il est endommagé ou tronqué (%1 à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>It has the key &quot;%1&quot; twice in one object (at byte %2).</source>
        <translation>Il contient deux fois «&#xa0;%1&#xa0;» dans un même objet (à l&apos;octet %2).</translation>
    </message>
    <message>
        <source>It has no version this program knows.</source>
        <translation>Sa version est inconnue de ce programme.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (file version %1; this one reads version %2).</source>
        <translation>Il a été écrit par une version plus récente du programme (version du fichier %1&#xa0;; celle-ci lit la version %2).</translation>
    </message>
</context>
<context>
    <name>EAprError</name>
    <message>
        <source>No APR: the points and fees take the whole loan, so nothing is financed.</source>
        <translation>Pas d&apos;APR selon le droit américain (Reg. Z)&#xa0;: les points et frais absorbent tout le prêt, rien n&apos;est financé.</translation>
    </message>
    <message>
        <source>No APR: the payments come to less than the amount financed.</source>
        <translation>Pas d&apos;APR selon le droit américain (Reg. Z)&#xa0;: les échéances totalisent moins que le montant financé.</translation>
    </message>
    <message>
        <source>No APR: the rate would be beyond any a loan can have.</source>
        <translation>Pas d&apos;APR selon le droit américain (Reg. Z)&#xa0;: le taux dépasserait tout ce qu&apos;un prêt peut avoir.</translation>
    </message>
</context>
<context>
    <name>EAprcError</name>
    <message>
        <source>No APRC: the points and fees take the whole loan, so nothing is lent.</source>
        <translation>Pas de TAEG&#xa0;: les points et frais absorbent tout le prêt, rien n&apos;est prêté.</translation>
    </message>
    <message>
        <source>No APRC: the payments come to less than the credit drawn.</source>
        <translation>Pas de TAEG&#xa0;: les échéances totalisent moins que le crédit versé.</translation>
    </message>
    <message>
        <source>No APRC: the rate would be beyond any a loan can have.</source>
        <translation>Pas de TAEG&#xa0;: le taux dépasserait tout ce qu&apos;un prêt peut avoir.</translation>
    </message>
</context>
<context>
    <name>EConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; n&apos;est pas une date valide</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Éléments de date non valides</translation>
    </message>
</context>
<context>
    <name>EMathError</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point underflow</source>
        <translation>Dépassement inférieur en virgule flottante</translation>
    </message>
</context>
<context>
    <name>EPayoffQuote</name>
    <message>
        <source>The loan starts on %1: a payoff can be quoted from that day on.</source>
        <translation>Le prêt commence le %1 : un montant de remboursement se calcule à partir de ce jour.</translation>
    </message>
    <message>
        <source>The loan is paid off on %1: a payoff can be quoted up to that day.</source>
        <translation>Le prêt est remboursé le %1 : un montant de remboursement se calcule jusqu&apos;à ce jour.</translation>
    </message>
</context>
<context>
    <name>EScheduleError</name>
    <message>
        <source>every month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>par semaine</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>toutes les deux semaines</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>deux fois par mois</translation>
    </message>
    <message>
        <source>every quarter</source>
        <translation>par trimestre</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>par an</translation>
    </message>
    <message>
        <source>A schedule needs a loan amount above %1.</source>
        <translation>Le montant du prêt doit être supérieur à %1.</translation>
    </message>
    <message>
        <source>A schedule needs an interest rate from %1 to %2 %.</source>
        <translation>Le taux d&apos;intérêt doit être compris entre %1 et %2&#xa0;%.</translation>
    </message>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Un remboursement anticipé ne peut pas être négatif.</translation>
    </message>
    <message>
        <source>The amounts are too large for a schedule.</source>
        <translation>Les montants sont trop élevés pour un tableau d&apos;amortissement.</translation>
    </message>
    <message>
        <source>The monthly payment of %1 does not cover the first month&apos;s interest of %2: the loan would never be paid off.</source>
        <translation>La mensualité de %1 ne couvre pas les intérêts du premier mois de %2&#xa0;: le prêt ne serait jamais remboursé.</translation>
    </message>
    <message>
        <source>A payment of %1 %2 does not cover the first period&apos;s interest of %3: the loan would never be paid off.</source>
        <translation>Une échéance de %1 %2 ne couvre pas les intérêts de la première période de %3&#xa0;: le prêt ne serait jamais remboursé.</translation>
    </message>
    <message>
        <source>The loan is too small for a monthly payment of at least %1.</source>
        <translation>Le montant du prêt est trop faible pour une mensualité d&apos;au moins %1.</translation>
    </message>
    <message>
        <source>A schedule runs from %1 to %2 months; this loan would take %3.</source>
        <translation>La durée doit être comprise entre %1 et %2 mois&#xa0;; ce prêt durerait %3.</translation>
    </message>
    <message>
        <source>no months at all</source>
        <translation>zéro mois</translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mois</numerusform>
            <numerusform>%1 mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interest-only months must end before the term does: the term has %1 month(s).</source>
        <translation>
            <numerusform>Le différé d&apos;amortissement doit prendre fin avant le terme du prêt&#xa0;: la durée est de %1 mois.</numerusform>
            <numerusform>Le différé d&apos;amortissement doit prendre fin avant le terme du prêt&#xa0;: la durée est de %1 mois.</numerusform>
        </translation>
    </message>
    <message>
        <source>A balloon payment runs from %1 to the loan amount of %2.</source>
        <translation>Le paiement forfaitaire final (ballon) doit être compris entre %1 et le montant du prêt, %2.</translation>
    </message>
    <message>
        <source>The amortization period runs from the term of %1 months to %2 months.</source>
        <translation>La durée d&apos;amortissement doit être comprise entre la durée du prêt, %1 mois, et %2 mois.</translation>
    </message>
    <message>
        <source>Give either a balloon amount or an amortization period longer than the term, not both.</source>
        <translation>Indiquez soit un paiement forfaitaire final (ballon), soit une durée d&apos;amortissement plus longue que la durée, pas les deux.</translation>
    </message>
    <message>
        <source>The first payment cannot fall before the loan&apos;s date.</source>
        <translation>La première échéance ne peut pas précéder la date du prêt.</translation>
    </message>
    <message>
        <source>Interest-only months need payments at the end of each period, when the interest is due.</source>
        <translation>Le différé d&apos;amortissement exige des échéances en fin de période, quand les intérêts sont dus.</translation>
    </message>
    <message>
        <source>the change to %1 from %2</source>
        <translation>le changement à %1 à partir du %2</translation>
    </message>
    <message>
        <source>the change to %1 from payment %2</source>
        <translation>le changement à %1 à partir de l&apos;échéance %2</translation>
    </message>
    <message>
        <source>%1: a rate runs from %2 to %3 %, from the second payment on.</source>
        <translation>%1 : un taux doit être compris entre %2 et %3 % et s&apos;appliquer à partir de la deuxième échéance.</translation>
    </message>
    <message>
        <source>%1 comes after the loan&apos;s last payment.</source>
        <translation>%1 vient après la dernière échéance du prêt.</translation>
    </message>
    <message>
        <source>%1 falls on a payment that another change of the rate has.</source>
        <translation>%1 tombe sur une échéance qui a déjà un autre changement de taux.</translation>
    </message>
    <message>
        <source>With %1, the payment of %2 kept does not cover the interest of %3: the loan would never be paid off.</source>
        <translation>Avec %1, l&apos;échéance maintenue de %2 ne couvre pas les intérêts de %3 : le prêt ne serait jamais remboursé.</translation>
    </message>
    <message>
        <source>With %1, the payment kept would take more than %2 payments.</source>
        <translation>Avec %1, l&apos;échéance maintenue demanderait plus de %2 échéances.</translation>
    </message>
</context>
<context>
    <name>FileSave</name>
    <message>
        <source>The disk is full</source>
        <translation>Le disque est plein</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Le disque est protégé en écriture</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>Un dossier porte déjà ce nom</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>Impossible d&apos;enregistrer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic number %2.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» n&apos;a pas de rubrique numéro %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>no help file is set</source>
        <translation>aucun fichier d&apos;aide n&apos;est défini</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; holds no help topics.</source>
        <translation>Le fichier d&apos;aide «&#xa0;%1&#xa0;» ne contient aucune rubrique.</translation>
    </message>
</context>
<context>
    <name>Increment</name>
    <message>
        <source>1/8&apos;s</source>
        <translation>1/8</translation>
    </message>
    <message>
        <source>1/4&apos;s</source>
        <translation>1/4</translation>
    </message>
    <message>
        <source>3/8&apos;s</source>
        <translation>3/8</translation>
    </message>
    <message>
        <source>1/2&apos;s</source>
        <translation>1/2</translation>
    </message>
    <message>
        <source>5/8&apos;s</source>
        <translation>5/8</translation>
    </message>
    <message>
        <source>3/4&apos;s</source>
        <translation>3/4</translation>
    </message>
    <message>
        <source>7/8&apos;s</source>
        <translation>7/8</translation>
    </message>
    <message>
        <source>1 %</source>
        <translation>1 %</translation>
    </message>
</context>
<context>
    <name>LoanDocument</name>
    <message>
        <source>It is no loan file.</source>
        <translation>Ce n&apos;est pas un fichier de prêt.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Le fichier</translation>
    </message>
    <message>
        <source>The extras section</source>
        <translation>La section des remboursements anticipés</translation>
    </message>
    <message>
        <source>One-off extra %1</source>
        <translation>Le remboursement anticipé ponctuel %1</translation>
    </message>
    <message>
        <source>%1 has neither a &quot;date&quot; nor a &quot;payment&quot;, or both.</source>
        <translation>%1 n&apos;a ni date ni numéro d&apos;échéance, ou a les deux.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a loan. It is far too large for a loan file.</source>
        <translation>Le fichier %1 ne peut pas être ouvert comme prêt. Il est bien trop grand pour un fichier de prêt.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a loan. %2</source>
        <translation>Le fichier %1 ne peut pas être ouvert comme prêt. %2</translation>
    </message>
    <message>
        <source>%1 has a &quot;rateChangeRule&quot; that is none of &quot;%2&quot;, &quot;%3&quot;.</source>
        <translation>%1 a pour « rateChangeRule » une valeur qui n&apos;est aucune de « %2 », « %3 ».</translation>
    </message>
    <message>
        <source>Rate change %1</source>
        <translation>Changement de taux %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>Offer</name>
    <message>
        <source>The points must be from 0 to 100 % of the loan.</source>
        <translation>Les points doivent être compris entre 0 et 100&#xa0;% du prêt.</translation>
    </message>
    <message>
        <source>A fee cannot be negative.</source>
        <translation>Des frais ne peuvent pas être négatifs.</translation>
    </message>
    <message>
        <source>A fee is too large for a loan.</source>
        <translation>Des frais sont trop élevés pour le prêt.</translation>
    </message>
    <message>
        <source>The offer needs the loan&apos;s date and the first payment&apos;s date.</source>
        <translation>L&apos;offre doit indiquer la date du prêt et celle de la première échéance.</translation>
    </message>
    <message>
        <source>The first payment cannot come before the loan&apos;s date.</source>
        <translation>La première échéance ne peut pas précéder la date du prêt.</translation>
    </message>
    <message>
        <source>The years at the fixed rate must end before the term does.</source>
        <translation>Les années à taux fixe doivent finir avant la fin de la durée.</translation>
    </message>
</context>
<context>
    <name>OffersComparison</name>
    <message>
        <source>Offer %1</source>
        <translation>Offre %1</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Montant du prêt</translation>
    </message>
    <message>
        <source>Note rate</source>
        <translation>Taux nominal</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Périodicité</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalisation</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Payé à la signature</translation>
    </message>
    <message>
        <source>Loan with financed fees</source>
        <translation>Prêt avec frais financés</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>APR selon le droit américain (Reg. Z)</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>TAEG</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Montant financé</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Total des échéances</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Total des intérêts</translation>
    </message>
    <message>
        <source>Cost after %1</source>
        <translation>Coût après %1</translation>
    </message>
    <message>
        <source>Cheapest after %1</source>
        <translation>La moins chère après %1</translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation>La moins chère</translation>
    </message>
    <message>
        <source>Lowest APR</source>
        <translation>APR selon le droit américain (Reg. Z) le plus bas</translation>
    </message>
    <message>
        <source>Lowest APRC</source>
        <translation>TAEG le plus bas</translation>
    </message>
    <message>
        <source>%1 catches up with %2 in month %3 (after %4) and costs less from then on.</source>
        <translation>%1 rattrape %2 au mois %3 (après %4) et coûte moins cher ensuite.</translation>
    </message>
    <message>
        <source>%1 never costs less than %2.</source>
        <translation>%1 ne coûte jamais moins cher que %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cost the same.</source>
        <translation>%1 et %2 coûtent la même chose.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln an</numerusform>
            <numerusform>%Ln ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln mois</numerusform>
            <numerusform>%Ln mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <translation>
            <numerusform>%Ln mois</numerusform>
            <numerusform>%Ln mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate fixed for</source>
        <translation>Taux fixe pendant</translation>
    </message>
    <message>
        <source>the whole term</source>
        <translation>toute la durée</translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <comment>a rate fixed for</comment>
        <translation>
            <numerusform>%Ln an</numerusform>
            <numerusform>%Ln ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate after the fixed years</source>
        <translation>Taux après les années fixes</translation>
    </message>
    <message>
        <source>Payment after the fixed years</source>
        <translation>Échéance après les années fixes</translation>
    </message>
</context>
<context>
    <name>OffersDocument</name>
    <message>
        <source>%1 has its first payment before the loan&apos;s date.</source>
        <translation>%1 a sa première échéance avant la date du prêt.</translation>
    </message>
    <message>
        <source>%1, fee %2,</source>
        <translation>%1, frais %2,</translation>
    </message>
    <message>
        <source>It is no file of offers.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;offres.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Le fichier</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>L&apos;offre %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Le fichier %1 ne peut pas être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as offers. It is far too large for a file of offers.</source>
        <translation>Le fichier %1 ne peut pas être ouvert comme offres. Il est bien trop grand pour un fichier d&apos;offres.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as offers. %2</source>
        <translation>Le fichier %1 ne peut pas être ouvert comme offres. %2</translation>
    </message>
    <message>
        <source>%1 has its rate fixed for as long as its term or longer.</source>
        <translation>%1 a un taux fixe sur toute sa durée ou plus.</translation>
    </message>
</context>
<context>
    <name>PrinterSetup</name>
    <message>
        <source>Print Setup</source>
        <translation>Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ReportProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ScheduleChoices</name>
    <message>
        <source>Monthly (12 a year)</source>
        <translation>Mensuelles (12 par an)</translation>
    </message>
    <message>
        <source>Every two weeks (26 a year)</source>
        <translation>Toutes les deux semaines (26 par an)</translation>
    </message>
    <message>
        <source>Weekly (52 a year)</source>
        <translation>Hebdomadaires (52 par an)</translation>
    </message>
    <message>
        <source>Twice a month (24 a year)</source>
        <translation>Deux fois par mois (24 par an)</translation>
    </message>
    <message>
        <source>Quarterly (4 a year)</source>
        <translation>Trimestrielles (4 par an)</translation>
    </message>
    <message>
        <source>Yearly (1 a year)</source>
        <translation>Annuelles (1 par an)</translation>
    </message>
    <message>
        <source>Accelerated every two weeks (half the monthly payment)</source>
        <translation>Accélérées toutes les 2 semaines (½ mensualité)</translation>
    </message>
    <message>
        <source>Accelerated weekly (a quarter of the monthly payment)</source>
        <translation>Accélérées hebdomadaires (¼ mensualité)</translation>
    </message>
    <message>
        <source>With each payment (US loans)</source>
        <translation>À chaque échéance (prêts US)</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuellement</translation>
    </message>
    <message>
        <source>Semi-annually (Canadian mortgages)</source>
        <translation>Semestriellement (prêts hypothécaires canadiens)</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Annuellement</translation>
    </message>
    <message>
        <source>At the end of each period</source>
        <translation>À la fin de chaque période</translation>
    </message>
    <message>
        <source>At the start, from the loan&apos;s date (as leases pay)</source>
        <translation>Au début, dès la date du prêt (crédit-bail)</translation>
    </message>
    <message>
        <source>a month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>par semaine</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>toutes les deux semaines</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>deux fois par mois</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>par trimestre</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>par an</translation>
    </message>
</context>
<context>
    <name>SpreadTable</name>
    <message>
        <source>A term of less than one month has no payments.</source>
        <translation>Une durée de moins d&apos;un mois n&apos;a aucune mensualité.</translation>
    </message>
    <message>
        <source>A loan amount of %1 or less has nothing to repay.</source>
        <translation>Avec un montant de prêt de %1 ou moins, il n&apos;y a rien à rembourser.</translation>
    </message>
    <message>
        <source>A monthly payment of %1 or less never pays a loan off.</source>
        <translation>Une mensualité de %1 ou moins ne rembourse jamais un prêt.</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Prêt / Taux</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Mens. / Taux</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Prêt / Mens.</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Brannoway Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Brannoway Software crée des calculatrices financières primées pour les particuliers, les professionnels et les entreprises de la banque, de l&apos;immobilier, du crédit immobilier et des services financiers.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>Visit Brannoway&apos; website at:</source>
        <translation>Visitez le site de Brannoway&#xa0;:</translation>
    </message>
    <message>
        <source> Click to visit Brannoway Software&apos;s website ...</source>
        <translation> Cliquez pour visiter le site de Brannoway Software ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source> Close About ...</source>
        <translation> Fermer À propos ...</translation>
    </message>
</context>
<context>
    <name>TCustomNumEdit</name>
    <message>
        <source>Value must be between %1 and %2</source>
        <translation>La valeur doit être comprise entre %1 et %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre à virgule flottante valide</translation>
    </message>
    <message>
        <source>Enter the amount as %1</source>
        <translation>Saisissez le montant sous la forme %1</translation>
    </message>
    <message>
        <source>Enter the number as %1</source>
        <translation>Saisissez le nombre sous la forme %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Tapez les premières lettres du mot cherché&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Back to the topic shown before (Alt+Left)</source>
        <translation>Revenir à la rubrique précédente (Alt+Gauche)</translation>
    </message>
    <message>
        <source>Forward to the topic shown next (Alt+Right)</source>
        <translation>Aller à la rubrique suivante (Alt+Droite)</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>Aide de %1 - %2</translation>
    </message>
</context>
<context>
    <name>THttpCli</name>
    <message>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>Connexion fermée par le serveur</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Connexion interrompue à la demande</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Échec de la connexion sécurisée</translation>
    </message>
    <message>
        <source>Proxy connection refused</source>
        <translation>Connexion au proxy refusée</translation>
    </message>
    <message>
        <source>Proxy connection closed</source>
        <translation>Connexion au proxy fermée</translation>
    </message>
    <message>
        <source>Proxy host not found</source>
        <translation>Proxy introuvable</translation>
    </message>
    <message>
        <source>Proxy timed out</source>
        <translation>Délai du proxy dépassé</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Le composant HTTP est occupé</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Adresse non valide</translation>
    </message>
    <message>
        <source>Reply too large</source>
        <translation>Réponse trop volumineuse</translation>
    </message>
    <message>
        <source>Redirection to an address that is not http or https</source>
        <translation>Redirection vers une adresse qui n&apos;est ni http ni https</translation>
    </message>
    <message>
        <source>Redirection from https to http</source>
        <translation>Redirection de https vers http</translation>
    </message>
    <message>
        <source>Redirection loop</source>
        <translation>Boucle de redirection</translation>
    </message>
    <message>
        <source>Too many redirections</source>
        <translation>Trop de redirections</translation>
    </message>
</context>
<context>
    <name>TOfferPanel</name>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Financed</source>
        <translation>Financés</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coût du crédit</translation>
    </message>
    <message>
        <source>Add Fee</source>
        <translation>Ajouter des frais</translation>
    </message>
    <message>
        <source>Remove Fee</source>
        <translation>Retirer les frais</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <source>Loan amount:</source>
        <translation>Montant du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Note rate (%):</source>
        <translation>Taux nominal (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Term (months):</source>
        <translation>Durée (mois)&#xa0;:</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Échéances&#xa0;:</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Capitalisation&#xa0;:</translation>
    </message>
    <message>
        <source>Points (%):</source>
        <translation>Points (%)&#xa0;:</translation>
    </message>
    <message>
        <source>Loan date:</source>
        <translation>Date du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation>Première échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Frais&#xa0;:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Montant&#xa0;:</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Offre %1</translation>
    </message>
    <message>
        <source>Offer %1 %2</source>
        <comment>an offer&apos;s box, by its number and what it holds</comment>
        <translation>Offre %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>loan amount</source>
        <translation>montant du prêt</translation>
    </message>
    <message>
        <source>note rate in percent</source>
        <translation>taux nominal en pour cent</translation>
    </message>
    <message>
        <source>term in months</source>
        <translation>durée en mois</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>échéances</translation>
    </message>
    <message>
        <source>compounding</source>
        <translation>capitalisation</translation>
    </message>
    <message>
        <source>points in percent of the loan</source>
        <translation>points en pour cent du prêt</translation>
    </message>
    <message>
        <source>loan date</source>
        <translation>date du prêt</translation>
    </message>
    <message>
        <source>first payment date</source>
        <translation>date de la première échéance</translation>
    </message>
    <message>
        <source>fee name</source>
        <translation>nom des frais</translation>
    </message>
    <message>
        <source>fee amount</source>
        <translation>montant des frais</translation>
    </message>
    <message>
        <source>fee financed, added to the loan</source>
        <translation>frais financés, ajoutés au prêt</translation>
    </message>
    <message>
        <source>fee is a finance charge</source>
        <translation>frais inclus dans le coût du crédit</translation>
    </message>
    <message>
        <source>add fee</source>
        <translation>ajouter des frais</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>frais</translation>
    </message>
    <message>
        <source>remove fee</source>
        <translation>retirer les frais</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problème</translation>
    </message>
    <message>
        <source>Enter the amount of the fee.</source>
        <translation>Saisissez le montant des frais.</translation>
    </message>
    <message>
        <source>An offer takes at most %1 fees.</source>
        <translation>Une offre ne peut pas compter plus de %1 frais.</translation>
    </message>
    <message>
        <source>Fee %1</source>
        <translation>Frais %1</translation>
    </message>
    <message>
        <source>added to the loan</source>
        <translation>ajoutés au prêt</translation>
    </message>
    <message>
        <source>paid at closing</source>
        <translation>payés à la signature</translation>
    </message>
    <message>
        <source>finance charge</source>
        <translation>coût du crédit</translation>
    </message>
    <message>
        <source>no finance charge</source>
        <translation>hors coût du crédit</translation>
    </message>
    <message>
        <source>Fixed for (years):</source>
        <translation>Fixe pendant (ans)&#xa0;:</translation>
    </message>
    <message>
        <source>Rate after (%):</source>
        <translation>Taux ensuite (%)&#xa0;:</translation>
    </message>
    <message>
        <source>years the note rate is fixed, 0 for the whole term</source>
        <translation>années à taux nominal fixe, 0 pour toute la durée</translation>
    </message>
    <message>
        <source>rate in percent after the fixed years</source>
        <translation>taux en pour cent après les années fixes</translation>
    </message>
</context>
<context>
    <name>TOffersChart</name>
    <message>
        <source>Cost of each offer over time</source>
        <translation>Coût de chaque offre dans le temps</translation>
    </message>
    <message>
        <source>%1 catches up in month %2</source>
        <translation>%1 rattrape au mois %2</translation>
    </message>
    <message>
        <source>No offer to draw</source>
        <translation>Aucune offre à tracer</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>mois %1</translation>
    </message>
    <message>
        <source>the rate of %1 changes in month %2</source>
        <translation>le taux de %1 change au mois %2</translation>
    </message>
</context>
<context>
    <name>TPayoffPanel</name>
    <message>
        <source>a date</source>
        <translation>une date</translation>
    </message>
    <message>
        <source>a number of payments</source>
        <translation>un nombre d&apos;échéances</translation>
    </message>
    <message>
        <source>Paid off by</source>
        <translation>Remboursé au plus tard le</translation>
    </message>
    <message>
        <source>Paid off within payments</source>
        <translation>Remboursé en au plus tant d&apos;échéances</translation>
    </message>
    <message>
        <source>The number of payments must be between 1 and %1.</source>
        <translation>Le nombre d&apos;échéances doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>Find Extra</source>
        <translation>Trouver le remboursement</translation>
    </message>
    <message>
        <source>Apply Extra</source>
        <translation>Appliquer le remboursement</translation>
    </message>
    <message>
        <source>Pay off by:</source>
        <translation>Remboursé d&apos;ici :</translation>
    </message>
    <message>
        <source>Payoff &amp;quote on:</source>
        <translation>Montant de remboursement le :</translation>
    </message>
    <message>
        <source>An extra of %1 with each payment pays the loan off with payment %2 on %3 and saves %4 of interest; a cent less would not.</source>
        <translation>Un remboursement anticipé de %1 à chaque échéance rembourse le prêt avec l&apos;échéance %2 le %3 et économise %4 d&apos;intérêts ; un centime de moins ne suffirait pas.</translation>
    </message>
    <message>
        <source>The loan is paid off by then without an extra with each payment: with payment %1 on %2.</source>
        <translation>Le prêt est remboursé d&apos;ici là sans remboursement anticipé à chaque échéance : avec l&apos;échéance %1 le %2.</translation>
    </message>
    <message>
        <source>No extra with each payment below the loan&apos;s balance pays it off by then.</source>
        <translation>Aucun remboursement anticipé à chaque échéance inférieur au capital restant dû ne rembourse le prêt d&apos;ici là.</translation>
    </message>
    <message>
        <source>the balance of %1 after payment %2 on %3</source>
        <translation>le capital restant dû de %1 après l&apos;échéance %2 du %3</translation>
    </message>
    <message>
        <source>the loan of %1 from %2</source>
        <translation>le prêt de %1 depuis le %2</translation>
    </message>
    <message numerus="yes">
        <source>Settled on %1: %2, %3 and %4 of interest for %Ln day(s) since, %5 a day.</source>
        <translation>
            <numerusform>Remboursé le %1 : %2, soit %3 et %4 d&apos;intérêts pour %Ln jour depuis, %5 par jour.</numerusform>
            <numerusform>Remboursé le %1 : %2, soit %3 et %4 d&apos;intérêts pour %Ln jours depuis, %5 par jour.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQROffers</name>
    <message>
        <source>Loan Offers</source>
        <translation>Offres de prêt</translation>
    </message>
    <message>
        <source>Loan Offers Compared</source>
        <translation>Comparaison des offres de prêt</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Each offer&apos;s cost if the loan ends after %1: everything paid by then, points and fees included, and the balance owing then.</source>
        <translation>Coût de chaque offre si le prêt prend fin après %1&#xa0;: tout ce qui a été payé jusque-là, points et frais compris, et le capital restant dû à cette date.</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>of Results</source>
        <translation>des résultats</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>REMARQUE&#xa0;:  Malgré le soin apporté à ces calculs, AUCUNE GARANTIE, expresse ou implicite, n&apos;est donnée quant à leur exactitude</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making financial decisions.</source>
        <translation>ou leur pertinence pour votre situation financière.  Consultez votre propre conseiller avant toute décision financière.</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tableau des mensualités</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tableau des montants du prêt</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tableau des taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tableau des durées en mois</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 mois</translation>
    </message>
    <message>
        <source>Loan Amounts incremented by %1</source>
        <translation>Montants du prêt par pas de %1</translation>
    </message>
    <message>
        <source>Interest Rates incremented by %1</source>
        <translation>Taux d&apos;intérêt par pas de %1</translation>
    </message>
    <message>
        <source>Payment Amounts incremented by %1</source>
        <translation>Mensualités par pas de %1</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Montant du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d&apos;intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité&#xa0;:</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Préparation de la page</translation>
    </message>
</context>
<context>
    <name>TQRSchedule</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two parts of a span of time</comment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Amortization: %1</source>
        <translation>Amortissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Interest only: %1</source>
        <translation>Différé d&apos;amortissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Total of payments: %1    Total interest: %2</source>
        <translation>Total des échéances&#xa0;: %1    Total des intérêts&#xa0;: %2</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1</source>
        <translation>Paiement forfaitaire final (ballon) avec la dernière échéance&#xa0;: %1</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1</source>
        <translation>Paiement forfaitaire final (ballon) à la fin de la durée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1 (the last payment of %2 is %3 more than the balloon)</source>
        <translation>Paiement forfaitaire final (ballon) à la fin de la durée&#xa0;: %1 (la dernière échéance de %2 dépasse de %3 le paiement forfaitaire final)</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1 (the last payment of %2 is %3 less than the balloon)</source>
        <translation>Paiement forfaitaire final (ballon) à la fin de la durée&#xa0;: %1 (la dernière échéance de %2 est inférieure de %3 au paiement forfaitaire final)</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1 (the last payment of %2 is %3 more than the level payment and the balloon)</source>
        <translation>Paiement forfaitaire final (ballon) avec la dernière échéance&#xa0;: %1 (la dernière échéance de %2 dépasse de %3 l&apos;échéance constante et le paiement forfaitaire final)</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1 (the last payment of %2 is %3 less than the level payment and the balloon)</source>
        <translation>Paiement forfaitaire final (ballon) avec la dernière échéance&#xa0;: %1 (la dernière échéance de %2 est inférieure de %3 à l&apos;échéance constante et au paiement forfaitaire final)</translation>
    </message>
    <message>
        <source>The interest from %1 to %2, before the first payment, is added to the loan: %3</source>
        <translation>Les intérêts du %1 au %2, avant la première échéance, sont ajoutés au prêt&#xa0;: %3</translation>
    </message>
    <message>
        <source>First payment: %1    Paid off: %2, after %3</source>
        <translation>Première échéance&#xa0;: %1    Remboursé&#xa0;: %2, après %3</translation>
    </message>
    <message>
        <source>Periodic rate: %1 %2    Effective annual rate: %3    Compounding: %4</source>
        <translation>Taux périodique&#xa0;: %1 %2    Taux actuariel&#xa0;: %3    Capitalisation&#xa0;: %4</translation>
    </message>
    <message>
        <source>%1 the monthly payment of %2 %3</source>
        <translation>%1 la mensualité de %2 %3</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>La moitié de</translation>
    </message>
    <message>
        <source>A quarter of</source>
        <translation>Le quart de</translation>
    </message>
    <message>
        <source>: paid off after %1 of the term&apos;s %2 payments</source>
        <translation>&#xa0;: remboursé après %1 des %2 échéances de la durée</translation>
    </message>
    <message>
        <source>The level payment of %1 at this rate: the true payment %2, not %3/%4 of the monthly one.</source>
        <translation>Échéance constante versée %2, calculée à ce taux sur %1, et non %3/%4 de la mensualité.</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 d&apos;intérêts en moins</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 d&apos;intérêts en plus</translation>
    </message>
    <message>
        <source>Against monthly payments: %1, paid off on the same day.</source>
        <translation>Par rapport à des mensualités&#xa0;: %1, remboursé le même jour.</translation>
    </message>
    <message>
        <source>paid off %1 sooner</source>
        <translation>remboursé %1 plus tôt</translation>
    </message>
    <message>
        <source>paid off %1 later</source>
        <translation>remboursé %1 plus tard</translation>
    </message>
    <message>
        <source>Against monthly payments: %1, %2 (%3 instead of %4).</source>
        <translation>Par rapport à des mensualités&#xa0;: %1, %2 (%3 au lieu du %4).</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>%1 in month %2</source>
        <translation>%1 au mois %2</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 à l&apos;échéance %2</translation>
    </message>
    <message>
        <source>%1 a month from month %2</source>
        <translation>%1 par mois à partir du mois %2</translation>
    </message>
    <message>
        <source>%1 with each payment from payment %2</source>
        <translation>%1 à chaque échéance à partir de l&apos;échéance %2</translation>
    </message>
    <message>
        <source>%1 every year in %2</source>
        <translation>%1 chaque année en %2</translation>
    </message>
    <message>
        <source>Extra payments: none</source>
        <translation>Remboursements anticipés&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Extra payments: %1</source>
        <translation>Remboursements anticipés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The extras save %1 and %2 of interest against the plain schedule.</source>
        <translation>Les remboursements anticipés font gagner %1 et %2 d&apos;intérêts par rapport au tableau sans eux.</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
    </message>
    <message>
        <source>Amortization Schedule: %1</source>
        <translation>Tableau d&apos;amortissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 at %2 over %3, %4 %5</source>
        <translation>%1 à %2 sur %3, %4 %5</translation>
    </message>
    <message>
        <source>Loan Amount: %1    Interest Rate: %2    %3    Term: %4    Payment: %5</source>
        <translation>Montant du prêt&#xa0;: %1    Taux d&apos;intérêt&#xa0;: %2    %3    Durée&#xa0;: %4    Échéance&#xa0;: %5</translation>
    </message>
    <message>
        <source>APR: %1</source>
        <translation>APR selon le droit américain (Reg. Z)&#xa0;: %1</translation>
    </message>
    <message>
        <source>APRC: %1</source>
        <translation>TAEG&#xa0;: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a payment and how often it falls due</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <translation>
            <numerusform>%Ln mois</numerusform>
            <numerusform>%Ln mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln mois</numerusform>
            <numerusform>%Ln mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln payment(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln échéance</numerusform>
            <numerusform>%Ln échéances</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln payment(s)</source>
        <translation>
            <numerusform>%Ln échéance</numerusform>
            <numerusform>%Ln échéances</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <translation>
            <numerusform>%Ln an</numerusform>
            <numerusform>%Ln ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day(s)</source>
        <translation>
            <numerusform>%Ln jour</numerusform>
            <numerusform>%Ln jours</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from month %2, %3</source>
        <translation>%1 dès le mois %2, %3</translation>
    </message>
    <message>
        <source>%1 from payment %2, %3</source>
        <translation>%1 dès l&apos;échéance %2, %3</translation>
    </message>
    <message>
        <source>Rate changes, the payment kept at each: %1</source>
        <translation>Changements de taux, l&apos;échéance maintenue à chacun : %1</translation>
    </message>
    <message>
        <source>Rate changes, the payment recalculated at each: %1</source>
        <translation>Changements de taux, l&apos;échéance recalculée à chacun : %1</translation>
    </message>
</context>
<context>
    <name>TQuickRep</name>
    <message>
        <source>Printed at %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Préparation du rapport %1</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Impossible de commencer une nouvelle page.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Impression du rapport %1</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Impossible d&apos;ouvrir l&apos;imprimante.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>L&apos;imprimante a signalé une erreur.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Impossible de créer le document PDF.</translation>
    </message>
</context>
<context>
    <name>TRateChangesPanel</name>
    <message>
        <source>The value must be between %1 and %2.</source>
        <translation>La valeur doit être comprise entre %1 et %2.</translation>
    </message>
    <message>
        <source>or from date:</source>
        <translation>ou dès la date :</translation>
    </message>
    <message>
        <source>Date of the rate change</source>
        <translation>Date du changement de taux</translation>
    </message>
    <message>
        <source>Add Change</source>
        <translation>Ajouter le changement</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Changements de taux</translation>
    </message>
    <message>
        <source>Remove Change</source>
        <translation>Retirer le changement</translation>
    </message>
    <message>
        <source>recalculate the payment over the rest of the term</source>
        <translation>recalculer l&apos;échéance sur le reste de la durée</translation>
    </message>
    <message>
        <source>keep the payment, so the term moves</source>
        <translation>garder l&apos;échéance, la durée change</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Taux fixe</translation>
    </message>
    <message>
        <source>Rate after the fixed years</source>
        <translation>Taux après les années fixes</translation>
    </message>
    <message>
        <source>Fill In</source>
        <translation>Remplir</translation>
    </message>
    <message>
        <source>Fill in the fixed years and the rate after them</source>
        <translation>Remplir les années fixes et le taux qui suit</translation>
    </message>
    <message>
        <source>Highest rate</source>
        <translation>Taux le plus élevé</translation>
    </message>
    <message>
        <source>Fill in the rising rates</source>
        <translation>Remplir les taux croissants</translation>
    </message>
    <message>
        <source>to rate (%):</source>
        <translation>au taux (%) :</translation>
    </message>
    <message>
        <source>Rate changes:</source>
        <translation>Changements de taux :</translation>
    </message>
    <message>
        <source>At a rate change:</source>
        <translation>À un changement de taux :</translation>
    </message>
    <message>
        <source>Fixed for (years):</source>
        <translation>Fixe pendant (ans) :</translation>
    </message>
    <message>
        <source>at (%):</source>
        <translation>à (%) :</translation>
    </message>
    <message>
        <source>then (%):</source>
        <translation>puis (%) :</translation>
    </message>
    <message>
        <source>Rates ri&amp;se by (points):</source>
        <translation>Les taux montent de (points) :</translation>
    </message>
    <message>
        <source>every (years):</source>
        <translation>tous les (ans) :</translation>
    </message>
    <message>
        <source>up to (%):</source>
        <translation>jusqu&apos;à (%) :</translation>
    </message>
    <message>
        <source>Ad&amp;just the rate from month:</source>
        <translation>Le taux change dès le mois :</translation>
    </message>
    <message>
        <source>Ad&amp;just the rate from payment:</source>
        <translation>Le taux change dès l&apos;échéance :</translation>
    </message>
    <message>
        <source>From %1: %2</source>
        <translation>Dès le %1 : %2</translation>
    </message>
    <message>
        <source>From %1 (month %2 on): %3</source>
        <translation>Dès le %1 (à partir du mois %2) : %3</translation>
    </message>
    <message>
        <source>From %1 (payment %2 on): %3</source>
        <translation>Dès le %1 (à partir de l&apos;échéance %2) : %3</translation>
    </message>
    <message>
        <source>From month %1: %2</source>
        <translation>Dès le mois %1 : %2</translation>
    </message>
    <message>
        <source>From payment %1: %2</source>
        <translation>Dès l&apos;échéance %1 : %2</translation>
    </message>
    <message>
        <source>%1 (after the payoff in month %2)</source>
        <translation>%1 (après le remboursement au mois %2)</translation>
    </message>
    <message>
        <source>%1 (after the payoff with payment %2)</source>
        <translation>%1 (après le remboursement à l&apos;échéance %2)</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is on %1, so no payment comes at a rate from %2.</source>
        <translation>La dernière échéance du prêt tombe le %1 : aucune échéance ne suit à un taux dès le %2.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is in month %1, so there is no month %2 for a change of the rate.</source>
        <translation>La dernière échéance du prêt tombe au mois %1 : il n&apos;y a pas de mois %2 pour un changement de taux.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is payment %1, so there is no payment %2 for a change of the rate.</source>
        <translation>La dernière échéance du prêt est l&apos;échéance %1 : il n&apos;y a pas d&apos;échéance %2 pour un changement de taux.</translation>
    </message>
    <message>
        <source>A change of the rate begins with month %1 already.</source>
        <translation>Un changement de taux commence déjà au mois %1.</translation>
    </message>
    <message>
        <source>A change of the rate begins with payment %1 already.</source>
        <translation>Un changement de taux commence déjà à l&apos;échéance %1.</translation>
    </message>
    <message>
        <source>The payment number must be between 2 and %1.</source>
        <translation>Le numéro de l&apos;échéance doit être compris entre 2 et %1.</translation>
    </message>
</context>
<context>
    <name>TReadMeWindow</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
</context>
<context>
    <name>TScheduleChart</name>
    <message>
        <source>Plain</source>
        <translation>Sans remboursement anticipé</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Avec remboursements anticipés</translation>
    </message>
    <message>
        <source>Balance by month</source>
        <translation>Capital restant dû mois par mois</translation>
    </message>
    <message>
        <source>Balance by payment</source>
        <translation>Capital restant dû échéance par échéance</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Each payment by month</source>
        <translation>Les échéances mois par mois</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Le détail des échéances</translation>
    </message>
    <message>
        <source>Rate, %1 to %2</source>
        <translation>Taux, de %1 à %2</translation>
    </message>
</context>
<context>
    <name>TScheduleModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restant dû</translation>
    </message>
    <message>
        <source>Interest to date</source>
        <translation>Intérêts cumulés</translation>
    </message>
    <message>
        <source>Principal to date</source>
        <translation>Capital cumulé</translation>
    </message>
    <message>
        <source>Int. to date</source>
        <translation>Int. cumulés</translation>
    </message>
    <message>
        <source>Prin. to date</source>
        <translation>Cap. cumulé</translation>
    </message>
    <message>
        <source>Interest
to date</source>
        <translation>Intérêts
cumulés</translation>
    </message>
    <message>
        <source>Principal
to date</source>
        <translation>Capital
cumulé</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
</context>
<context>
    <name>TUpdateDownload</name>
    <message>
        <source>Can not start program.</source>
        <translation>Impossible de démarrer le programme.</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.<byte value="xd"/></source>
        <translation>La version actuelle est la %1.<byte value="xd"/>La version %2 est disponible.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Téléchargement du Lisez-moi</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Téléchargement de la mise à jour</translation>
    </message>
    <message>
        <source>Error unknown.</source>
        <translation>Erreur inconnue.</translation>
    </message>
    <message>
        <source>Error: &quot;%1.&quot;</source>
        <translation>Erreur&#xa0;: «&#xa0;%1.&#xa0;»</translation>
    </message>
    <message>
        <source>Can not create the file %1: %2</source>
        <translation>Impossible de créer le fichier %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The download address names no file</source>
        <translation>L&apos;adresse de téléchargement ne désigne aucun fichier</translation>
    </message>
    <message>
        <source>The signed size or SHA-256 is not that of a program</source>
        <translation>La taille ou le SHA-256 signés ne sont pas ceux d&apos;un programme</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/></source>
        <translation>Impossible d&apos;obtenir les informations de version sur Internet.<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Aucune mise à jour trouvée</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Aucune mise à jour n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Mise à jour disponible</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Télécharger la mise à jour&#xa0;?</translation>
    </message>
    <message>
        <source>Save Update As</source>
        <translation>Enregistrer la mise à jour sous</translation>
    </message>
    <message>
        <source>Application (*.EXE);;Zipped File (*.ZIP);;All Files (*)</source>
        <translation>Application (*.EXE);;Fichier compressé (*.ZIP);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Erreur de téléchargement</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/></source>
        <translation>Une erreur s&apos;est produite pendant le téléchargement de la mise à jour.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>Voulez-vous installer la mise à jour maintenant&#xa0;?<byte value="xd"/>%1 sera fermé.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Voulez-vous installer la mise à jour maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Voulez-vous afficher le fichier Lisez-moi&#xa0;?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Récupération du Lisez-moi...</translation>
    </message>
</context>
<context>
    <name>TWaitWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Veuillez patienter</translation>
    </message>
</context>
<context>
    <name>TWebDlProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Progression du téléchargement</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 octets reçus.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 octets reçus sur %2.</translation>
    </message>
</context>
<context>
    <name>TWebFileInfo</name>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Impossible d&apos;obtenir les informations de version<byte value="xd"/>car aucune adresse de départ n&apos;est indiquée.</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Impossible d&apos;obtenir les informations de version<byte value="xd"/>car aucune information de balise n&apos;est indiquée.</translation>
    </message>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Erreur lors de l&apos;obtention des informations de mise à jour.<byte value="xd"/>Exception&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Recherche de mises à jour...</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Le composant HTTP est occupé</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Adresse de départ manquante</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Informations de balise manquantes</translation>
    </message>
    <message>
        <source>Redirection to an address that is not http or https</source>
        <translation>Redirection vers une adresse qui n&apos;est ni http ni https</translation>
    </message>
    <message>
        <source>Redirection loop</source>
        <translation>Boucle de redirection</translation>
    </message>
    <message>
        <source>Too many redirections</source>
        <translation>Trop de redirections</translation>
    </message>
</context>
<context>
    <name>TYearTotalsModel</name>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Loan year</source>
        <translation>Année du prêt</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payé</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Remb. anticipé</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restant dû</translation>
    </message>
</context>
<context>
    <name>TfrmClose</name>
    <message>
        <source>We appreciate and value the information we receive from people who use our products and then take time to share their thoughts about them.  We invite you to offer your opinions ... both positive and negative ... about this product.</source>
        <translation>Nous apprécions les avis des personnes qui utilisent nos produits et prennent le temps de nous faire part de leurs impressions.  Donnez-nous votre opinion ... positive ou négative ... sur ce produit.</translation>
    </message>
    <message>
        <source>Thanks from Brannoway Software!</source>
        <translation>Merci de la part de Brannoway Software&#xa0;!</translation>
    </message>
    <message>
        <source>Visit Online Suggestion Box</source>
        <translation>Boîte à idées en ligne</translation>
    </message>
    <message>
        <source>  Return</source>
        <translation>  Retour</translation>
    </message>
    <message>
        <source> Return to Mirelton Pro</source>
        <translation> Revenir à Mirelton Pro</translation>
    </message>
    <message>
        <source>  Quit</source>
        <translation>  Quitter</translation>
    </message>
    <message>
        <source> Exit Mirelton Pro</source>
        <translation> Quitter Mirelton Pro</translation>
    </message>
</context>
<context>
    <name>TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>REMARQUE&#xa0;:  Malgré le soin apporté à ces calculs,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>il n&apos;existe  AUCUNE GARANTIE,  expresse ou implicite, de leur exactitude ou de leur pertinence pour votre cas.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Consultez votre conseiller financier avant toute décision financière.</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Open &amp;Loan...</source>
        <translation>Ouvrir un &amp;prêt...</translation>
    </message>
    <message>
        <source>Opens a loan kept as a file in its amortization schedule</source>
        <translation>Ouvre un prêt enregistré dans un fichier dans son tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists. It is taken off the recent files.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;existe plus. Il est retiré des fichiers récents.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is neither a loan nor an offers file of Mirelton Pro.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;est ni un fichier de prêt ni un fichier d&apos;offres de Mirelton Pro.</translation>
    </message>
    <message>
        <source> Welcome to Brannoway Software&apos;s Mirelton Pro!</source>
        <translation> Bienvenue dans Mirelton Pro de Brannoway Software&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Imprimer ...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Configuration de l&apos;impression ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Quitter</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>&amp;Avertissement...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Avertissement ...</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Page d&apos;&amp;accueil</translation>
    </message>
    <message>
        <source>&amp;Mirelton Pro Page</source>
        <translation>Page &amp;Mirelton Pro</translation>
    </message>
    <message>
        <source>Brannoway&apos; Freeware Page</source>
        <translation>Page Freeware de Brannoway</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Boîte à idées</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Envoyer des suggestions</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contacter le &amp;support technique</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Aide ...</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Rechercher dans l&apos;aide...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Utiliser l&apos;aide</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Rechercher les &amp;mises à jour ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Rechercher les mises à jour ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Données du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Pas du montant du prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Pas du taux d&apos;intérêt&#xa0;:</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Saisissez le montant du prêt</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Saisissez la durée du prêt en mois</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Saisissez le taux d&apos;intérêt</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Saisissez la mensualité</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Choisissez la grandeur à calculer et à afficher dans le tableau.</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Mensualité</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Montants</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Durée (mois)</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Choisissez le pas du montant du prêt pour les calculs</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Choisissez le pas du taux d&apos;intérêt pour les calculs</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Choisissez le pas de la mensualité pour les calculs</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Brannoway on the Web</source>
        <translation>&amp;Brannoway sur le Web</translation>
    </message>
    <message>
        <source>Contact Brannoway by &amp;Email</source>
        <translation>Écrire à Brannoway par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Support technique par &amp;e-mail</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Mens.</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Pas du montant du prêt</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Pas du taux d&apos;intérêt</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Pas de la mensualité</translation>
    </message>
    <message>
        <source>Spread table</source>
        <translation>Tableau des résultats</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Les valeurs saisies ne permettent pas
<byte value="xd"/>de calculer des résultats valides.
<byte value="xd"/>
<byte value="xd"/>Veuillez réessayer avec des valeurs raisonnables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Une erreur non identifiée s&apos;est produite.</translation>
    </message>
    <message>
        <source>The number of months must be between %1 and %2.</source>
        <translation>Le nombre de mois doit être compris entre %1 et %2.</translation>
    </message>
    <message>
        <source>mrtpro.hlp</source>
        <extracomment>The name of the help file in this language</extracomment>
        <translation>mrtpro_fr.hlp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Your last values could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Impossible d&apos;enregistrer vos dernières valeurs dans «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> Le tableau affiche des mensualités</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> Le tableau affiche des montants du prêt</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> Le tableau affiche des taux d&apos;intérêt</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> Le tableau affiche des durées en mois</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule...</source>
        <translation>&amp;Tableau d&apos;amortissement...</translation>
    </message>
    <message>
        <source> Show the amortization schedule of the loan in the centre of the grid</source>
        <translation> Affiche le tableau d&apos;amortissement du prêt au centre du tableau</translation>
    </message>
    <message>
        <source> Show the amortization schedule of the loan in the cell clicked, or in the centre of the grid</source>
        <translation> Affiche le tableau d&apos;amortissement du prêt de la cellule cliquée, ou du centre du tableau</translation>
    </message>
    <message>
        <source>Save Table &amp;As...</source>
        <translation>Enregistrer le tableau &amp;sous...</translation>
    </message>
    <message>
        <source> Save the table as a CSV file for a spreadsheet</source>
        <translation> Enregistre le tableau en fichier CSV pour un tableur</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copier le tableau</translation>
    </message>
    <message>
        <source> Copy the table to the clipboard, to paste into a spreadsheet</source>
        <translation> Copie le tableau dans le presse-papiers, à coller dans un tableur</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>This cell holds no calculated loan.</source>
        <translation>Cette cellule ne contient aucun prêt calculé.</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Enregistrer le tableau sous</translation>
    </message>
    <message>
        <source>Spread Table.csv</source>
        <translation>Tableau des résultats.csv</translation>
    </message>
    <message>
        <source>&amp;Compare Offers...</source>
        <translation>C&amp;omparer les offres...</translation>
    </message>
    <message>
        <source> Compare loan offers by their APR, points, fees and cost over time</source>
        <translation> Comparer des offres de prêt par leur TAEG, leurs points, leurs frais et leur coût dans le temps</translation>
    </message>
</context>
<context>
    <name>TfrmOffers</name>
    <message>
        <source>Loan offers (*.mrtoffers)</source>
        <translation>Offres de prêt (*.mrtoffers)</translation>
    </message>
    <message>
        <source>Compare Offers</source>
        <translation>Comparer les offres</translation>
    </message>
    <message>
        <source>Compare the cost after this many years</source>
        <translation>Comparer le coût après ce nombre d&apos;années</translation>
    </message>
    <message>
        <source>Compare af&amp;ter:</source>
        <translation>Comparer a&amp;près&#xa0;:</translation>
    </message>
    <message>
        <source>Lowest rate &amp;by:</source>
        <translation>Taux le plus &amp;bas selon&#xa0;:</translation>
    </message>
    <message>
        <source>Mark the offer with the lowest rate by</source>
        <translation>Marquer l'offre au taux le plus bas selon</translation>
    </message>
    <message>
        <source>Comparison of the offers</source>
        <translation>Comparaison des offres</translation>
    </message>
    <message>
        <source>&amp;Add Offer</source>
        <translation>&amp;Ajouter une offre</translation>
    </message>
    <message>
        <source>&amp;Remove Offer</source>
        <translation>&amp;Retirer l&apos;offre</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Enregistrer en CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>Aperçu avant &amp;impression...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Open Offers</source>
        <translation>Ouvrir des offres</translation>
    </message>
    <message>
        <source>Save Offers As</source>
        <translation>Enregistrer les offres sous</translation>
    </message>
    <message>
        <source>%1[*] - Compare Offers</source>
        <translation>%1[*] - Comparer les offres</translation>
    </message>
    <message>
        <source>The offers have changes that are not saved. Save them?</source>
        <translation>Les offres ont des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The offers in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Les offres de «&#xa0;%1&#xa0;» ont des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Save Offers</source>
        <translation>Enregistrer les offres</translation>
    </message>
    <message>
        <source>Loan Offers.mrtoffers</source>
        <translation>Offres de prêt.mrtoffers</translation>
    </message>
    <message>
        <source>Save Comparison as CSV</source>
        <translation>Enregistrer la comparaison en CSV</translation>
    </message>
    <message>
        <source>Loan Offers.csv</source>
        <translation>Offres de prêt.csv</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Préparation de la page</translation>
    </message>
    <message>
        <source>Loan Offers.pdf</source>
        <translation>Offres de prêt.pdf</translation>
    </message>
    <message numerus="yes">
        <source>year(s)</source>
        <comment>after a number of years</comment>
        <translation>
            <numerusform>an</numerusform>
            <numerusform>ans</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Aperçu avant impression - %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Afficher la page précédente</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Afficher la page suivante</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Réduire</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Affiche la page entière dans la fenêtre</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Affiche la page à sa taille réelle</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> A&amp;grandir</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Ajuste la largeur de la page à la fenêtre</translation>
    </message>
    <message>
        <source> Save as P&amp;DF...</source>
        <translation> En P&amp;DF...</translation>
    </message>
    <message>
        <source>Save the document as a PDF file</source>
        <translation>Enregistre le document en fichier PDF</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprime le document</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Ferme l&apos;aperçu avant impression</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Enregistrer en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>A&amp;fficher&#xa0;:</translation>
    </message>
    <message>
        <source>Longer than the term: the payment of this period, the rest owing paid with the term&apos;s last payment (0: the term)</source>
        <translation>Plus longue que la durée&#xa0;: l&apos;échéance de cette période, le restant dû payé avec la dernière échéance de la durée (0&#xa0;: la durée)</translation>
    </message>
    <message>
        <source>Paid with the last payment on top of the level payment</source>
        <translation>Payé avec la dernière échéance en plus de l&apos;échéance constante</translation>
    </message>
    <message>
        <source>The first months pay only their interest</source>
        <translation>Les premiers mois ne paient que leurs intérêts</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>Éc&amp;héances&#xa0;:</translation>
    </message>
    <message>
        <source>Compoundin&amp;g:</source>
        <translation>Capita&amp;lisation&#xa0;:</translation>
    </message>
    <message>
        <source>T&amp;iming:</source>
        <translation>Pa&amp;iement&#xa0;:</translation>
    </message>
    <message>
        <source>Loa&amp;n date:</source>
        <translation>Date d&amp;u prêt&#xa0;:</translation>
    </message>
    <message>
        <source>Amorti&amp;zation months:</source>
        <translation>Amor&amp;tissement (mois)&#xa0;:</translation>
    </message>
    <message>
        <source>Ba&amp;lloon:</source>
        <translation>&amp;Ballon final&#xa0;:</translation>
    </message>
    <message>
        <source>Interest-only mont&amp;hs:</source>
        <translation>&amp;Différé (mois)&#xa0;:</translation>
    </message>
    <message>
        <source>or on &amp;date:</source>
        <translation>ou à date fi&amp;xe&#xa0;:</translation>
    </message>
    <message>
        <source>Date of the one-off extra</source>
        <translation>Date du remboursement anticipé ponctuel</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Remboursements anticipés ponctuels</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>Pre&amp;mière échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Extra &amp;each year:</source>
        <translation>Remboursement anticipé cha&amp;que année&#xa0;:</translation>
    </message>
    <message>
        <source>in:</source>
        <translation>en&#xa0;:</translation>
    </message>
    <message>
        <source>amo&amp;unt:</source>
        <translation>m&amp;ontant&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;One-off extras:</source>
        <translation>Remboursements &amp;anticipés ponctuels&#xa0;:</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Enre&amp;gistrer en CSV...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>Aperçu a&amp;vant impression...</translation>
    </message>
    <message>
        <source>Copy Ta&amp;ble</source>
        <translation>&amp;Copier le tableau</translation>
    </message>
    <message>
        <source>Puts the table as shown on the clipboard for a spreadsheet (Ctrl+C)</source>
        <translation>Copie le tableau tel qu&apos;affiché dans le presse-papiers pour un tableur (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>F&amp;ermer</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Chaque échéance</translation>
    </message>
    <message>
        <source>Totals by calendar year</source>
        <translation>Totaux par année civile</translation>
    </message>
    <message>
        <source>Totals by loan year</source>
        <translation>Totaux par année du prêt</translation>
    </message>
    <message>
        <source>E&amp;xtra each month:</source>
        <translation>Remboursement a&amp;nticipé mensuel&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xtra each payment:</source>
        <translation>Remboursement a&amp;nticipé à chaque échéance&#xa0;:</translation>
    </message>
    <message>
        <source>from &amp;month:</source>
        <translation>à pa&amp;rtir du mois&#xa0;:</translation>
    </message>
    <message>
        <source>from pay&amp;ment:</source>
        <translation>à pa&amp;rtir de l&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>One-off extra in mon&amp;th:</source>
        <translation>Remboursement anticipé &amp;ponctuel au mois&#xa0;:</translation>
    </message>
    <message>
        <source>One-off extra with paymen&amp;t:</source>
        <translation>Remboursement anticipé &amp;ponctuel à l&apos;échéance&#xa0;:</translation>
    </message>
    <message>
        <source>Month %1: %2</source>
        <translation>Mois %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Échéance %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (after the payoff in month %2)</source>
        <translation>%1 (après le remboursement au mois %2)</translation>
    </message>
    <message>
        <source>%1 (after the payoff with payment %2)</source>
        <translation>%1 (après le remboursement à l&apos;échéance %2)</translation>
    </message>
    <message>
        <source>Enter the amount of the one-off extra payment.</source>
        <translation>Saisissez le montant du remboursement anticipé ponctuel.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is in month %1, so there is no month %2 for an extra payment.</source>
        <translation>La dernière échéance du prêt tombe au mois %1&#xa0;: il n&apos;y a donc pas de mois %2 pour un remboursement anticipé.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is payment %1, so there is no payment %2 for an extra payment.</source>
        <translation>La dernière échéance du prêt est l&apos;échéance %1&#xa0;: il n&apos;y a donc pas d&apos;échéance %2 pour un remboursement anticipé.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is on %1, so no payment falls on or after %2 for an extra payment.</source>
        <translation>La dernière échéance du prêt tombe le %1&#xa0;: aucune échéance ne tombe donc le %2 ou après pour un remboursement anticipé.</translation>
    </message>
    <message>
        <source>Save Schedule as CSV</source>
        <translation>Enregistrer le tableau d&apos;amortissement en CSV</translation>
    </message>
    <message>
        <source>Amortization Schedule.csv</source>
        <translation>Tableau d&apos;amortissement.csv</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Préparation de la page</translation>
    </message>
    <message>
        <source>Amortization Schedule.pdf</source>
        <translation>Tableau d&apos;amortissement.pdf</translation>
    </message>
    <message>
        <source>The payment number must be between 1 and %1.</source>
        <translation>Le numéro de l&apos;échéance doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>The month must be between 1 and %1.</source>
        <translation>Le mois doit être compris entre 1 et %1.</translation>
    </message>
    <message>
        <source>The months must be between 0 and %1.</source>
        <translation>Le nombre de mois doit être compris entre 0 et %1.</translation>
    </message>
    <message>
        <source>Loan files (*.mrtloan)</source>
        <translation>Fichiers de prêt (*.mrtloan)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Opens a loan file with all its choices and extras (Ctrl+O)</source>
        <translation>Ouvre un fichier de prêt avec tous ses choix et remboursements anticipés (Ctrl+O)</translation>
    </message>
    <message>
        <source>Saves the loan with all its choices and extras (Ctrl+S)</source>
        <translation>Enregistre le prêt avec tous ses choix et remboursements anticipés (Ctrl+S)</translation>
    </message>
    <message>
        <source>Saves the loan in a file of another name (Ctrl+Shift+S)</source>
        <translation>Enregistre le prêt dans un fichier d&apos;un autre nom (Ctrl+Maj+S)</translation>
    </message>
    <message>
        <source>%1[*] - Amortization Schedule</source>
        <translation>%1[*] - Tableau d&apos;amortissement</translation>
    </message>
    <message>
        <source>The loan has changes that are not saved. Save them?</source>
        <translation>Le prêt a des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>The loan in &quot;%1&quot; has changes that are not saved. Save them?</source>
        <translation>Le prêt de «&#xa0;%1&#xa0;» a des modifications non enregistrées. Les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Ouvrir un prêt</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Enregistrer le prêt</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Enregistrer le prêt sous</translation>
    </message>
    <message>
        <source>Loan.mrtloan</source>
        <translation>Prêt.mrtloan</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>June 27, 1999</source>
        <translation>27 juin 1999</translation>
    </message>
    <message>
        <source>Brannoway Software Update Center</source>
        <translation>Centre de mise à jour Brannoway Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Application installée</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nom de l&apos;application&#xa0;:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Éditeur&#xa0;:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Votre version&#xa0;:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version installée</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Date de compilation&#xa0;:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Date de compilation</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>État de la mise à jour&#xa0;:  inconnu</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Dernière version&#xa0;:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>État inconnu</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Rechercher les mises à jour ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Télécharger</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Télécharger la mise à jour ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Fermer</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
%1</source>
        <translation>Échec de l&apos;obtention des informations&#xa0;:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Informations de mise à jour</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Aucune mise à jour disponible</translation>
    </message>
</context>
</TS>
