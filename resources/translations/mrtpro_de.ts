<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CsvFile</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>DocumentField</name>
    <message>
        <source>amortizationMonths</source>
        <translation>Tilgungsdauer (Monate)</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>annualPercent</source>
        <translation>Zinssatz</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>Schlussrate</translation>
    </message>
    <message>
        <source>compounding</source>
        <translation>Verzinsung</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>eachPayment</source>
        <translation>Sondertilgung mit jeder Rate</translation>
    </message>
    <message>
        <source>eachPaymentFrom</source>
        <translation>Sondertilgung ab Rate</translation>
    </message>
    <message>
        <source>extras</source>
        <translation>Sondertilgungen</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>financeCharge</source>
        <translation>Finanzierungskosten</translation>
    </message>
    <message>
        <source>financed</source>
        <translation>Mitfinanziert</translation>
    </message>
    <message>
        <source>firstPaymentDate</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Zahlungsweise</translation>
    </message>
    <message>
        <source>horizonYears</source>
        <translation>Vergleich nach Jahren</translation>
    </message>
    <message>
        <source>interestOnlyMonths</source>
        <translation>Tilgungsfreie Monate</translation>
    </message>
    <message>
        <source>loanAmount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>loanDate</source>
        <translation>Darlehensdatum</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Laufzeit (Monate)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>offers</source>
        <translation>Angebote</translation>
    </message>
    <message>
        <source>oneOff</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>pointsPercent</source>
        <translation>Disagio (%)</translation>
    </message>
    <message>
        <source>rateChanges</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>timing</source>
        <translation>Fälligkeit</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>Sondertilgung jährlich</translation>
    </message>
    <message>
        <source>yearlyMonth</source>
        <translation>Monat der jährlichen Sondertilgung</translation>
    </message>
    <message>
        <source>annualPercentAfter</source>
        <translation>Zinssatz nach der Festschreibung</translation>
    </message>
    <message>
        <source>fixedYears</source>
        <translation>Jahre mit festem Zinssatz</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>%1 has no &quot;%2&quot;.</source>
        <translation>%1 hat keine Angabe „%2“.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is not a number.</source>
        <translation>%1 hat bei „%2“ keine Zahl.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; outside %3 to %4.</source>
        <translation>%1 hat bei „%2“ einen Wert außerhalb von %3 bis %4.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no whole number.</source>
        <translation>%1 hat bei „%2“ keine ganze Zahl.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is not a text.</source>
        <translation>%1 hat bei „%2“ keinen Text.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no name of at most %3 characters.</source>
        <translation>%1 hat bei „%2“ keinen Namen aus höchstens %3 Zeichen.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is neither true nor false.</source>
        <translation>%1 hat bei „%2“ weder true noch false.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no date from 1900 to 9999.</source>
        <translation>%1 hat bei „%2“ kein Datum von 1900 bis 9999.</translation>
    </message>
    <message>
        <source>%1 is no JSON object.</source>
        <translation>%1 ist kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no list of %3 to %4.</source>
        <translation>%1 hat bei „%2“ keine Liste mit %3 bis %4 Einträgen.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is none of %3.</source>
        <translation>%1 hat bei „%2“ keinen der Werte %3.</translation>
    </message>
    <message>
        <source>It is damaged or cut short (%1 at byte %2).</source>
        <translation>Sie ist beschädigt oder unvollständig (%1 bei Byte %2).</translation>
    </message>
    <message>
        <source>It has the key &quot;%1&quot; twice in one object (at byte %2).</source>
        <translation>Sie enthält die Angabe „%1“ zweimal in einem Objekt (bei Byte %2).</translation>
    </message>
    <message>
        <source>It has no version this program knows.</source>
        <translation>Ihre Version kennt dieses Programm nicht.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (file version %1; this one reads version %2).</source>
        <translation>Sie wurde von einer neueren Version des Programms geschrieben (Dateiversion %1; diese liest Version %2).</translation>
    </message>
</context>
<context>
    <name>EAprError</name>
    <message>
        <source>No APR: the points and fees take the whole loan, so nothing is financed.</source>
        <translation>Kein APR nach US-Recht (Reg. Z): Disagio und Gebühren verbrauchen das ganze Darlehen, es wird nichts finanziert.</translation>
    </message>
    <message>
        <source>No APR: the payments come to less than the amount financed.</source>
        <translation>Kein APR nach US-Recht (Reg. Z): Die Raten ergeben weniger als den Nettodarlehensbetrag.</translation>
    </message>
    <message>
        <source>No APR: the rate would be beyond any a loan can have.</source>
        <translation>Kein APR nach US-Recht (Reg. Z): Der Zins läge jenseits dessen, was ein Darlehen haben kann.</translation>
    </message>
</context>
<context>
    <name>EAprcError</name>
    <message>
        <source>No APRC: the points and fees take the whole loan, so nothing is lent.</source>
        <translation>Kein effektiver Jahreszins: Disagio und Gebühren verbrauchen das ganze Darlehen, es wird nichts geliehen.</translation>
    </message>
    <message>
        <source>No APRC: the payments come to less than the credit drawn.</source>
        <translation>Kein effektiver Jahreszins: Die Raten ergeben weniger als den ausgezahlten Kredit.</translation>
    </message>
    <message>
        <source>No APRC: the rate would be beyond any a loan can have.</source>
        <translation>Kein effektiver Jahreszins: Der Zins läge jenseits dessen, was ein Darlehen haben kann.</translation>
    </message>
</context>
<context>
    <name>EConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Ungültige Angaben für ein Datum</translation>
    </message>
</context>
<context>
    <name>EMathError</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Floating point underflow</source>
        <translation>Gleitkommaunterlauf</translation>
    </message>
</context>
<context>
    <name>EPayoffQuote</name>
    <message>
        <source>The loan starts on %1: a payoff can be quoted from that day on.</source>
        <translation>Das Darlehen beginnt am %1: ein Ablösebetrag lässt sich ab diesem Tag nennen.</translation>
    </message>
    <message>
        <source>The loan is paid off on %1: a payoff can be quoted up to that day.</source>
        <translation>Das Darlehen ist am %1 getilgt: ein Ablösebetrag lässt sich bis zu diesem Tag nennen.</translation>
    </message>
</context>
<context>
    <name>EScheduleError</name>
    <message>
        <source>every month</source>
        <translation>im Monat</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>in der Woche</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>alle zwei Wochen</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>zweimal im Monat</translation>
    </message>
    <message>
        <source>every quarter</source>
        <translation>im Quartal</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>im Jahr</translation>
    </message>
    <message>
        <source>A schedule needs a loan amount above %1.</source>
        <translation>Der Darlehensbetrag muss über %1 liegen.</translation>
    </message>
    <message>
        <source>A schedule needs an interest rate from %1 to %2 %.</source>
        <translation>Der Zinssatz muss zwischen %1 und %2 % liegen.</translation>
    </message>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Eine Sondertilgung darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>The amounts are too large for a schedule.</source>
        <translation>Die Beträge sind für einen Tilgungsplan zu groß.</translation>
    </message>
    <message>
        <source>The monthly payment of %1 does not cover the first month&apos;s interest of %2: the loan would never be paid off.</source>
        <translation>Die Monatsrate von %1 deckt die Zinsen des ersten Monats von %2 nicht: Das Darlehen würde nie getilgt.</translation>
    </message>
    <message>
        <source>A payment of %1 %2 does not cover the first period&apos;s interest of %3: the loan would never be paid off.</source>
        <translation>Eine Rate von %1 %2 deckt die Zinsen der ersten Periode von %3 nicht: Das Darlehen würde nie getilgt.</translation>
    </message>
    <message>
        <source>The loan is too small for a monthly payment of at least %1.</source>
        <translation>Das Darlehen ist zu klein für eine Monatsrate von mindestens %1.</translation>
    </message>
    <message>
        <source>A schedule runs from %1 to %2 months; this loan would take %3.</source>
        <translation>Die Laufzeit muss zwischen %1 und %2 Monaten liegen; dieses Darlehen bräuchte %3.</translation>
    </message>
    <message>
        <source>no months at all</source>
        <translation>gar keine Monate</translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 Monat</numerusform>
            <numerusform>%1 Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interest-only months must end before the term does: the term has %1 month(s).</source>
        <translation>
            <numerusform>Die tilgungsfreien Monate müssen vor dem Ende der Laufzeit enden: Die Laufzeit hat %1 Monat.</numerusform>
            <numerusform>Die tilgungsfreien Monate müssen vor dem Ende der Laufzeit enden: Die Laufzeit hat %1 Monate.</numerusform>
        </translation>
    </message>
    <message>
        <source>A balloon payment runs from %1 to the loan amount of %2.</source>
        <translation>Die Schlussrate muss zwischen %1 und dem Darlehensbetrag von %2 liegen.</translation>
    </message>
    <message>
        <source>The amortization period runs from the term of %1 months to %2 months.</source>
        <translation>Die Tilgungsdauer muss zwischen der Laufzeit von %1 Monaten und %2 Monaten liegen.</translation>
    </message>
    <message>
        <source>Give either a balloon amount or an amortization period longer than the term, not both.</source>
        <translation>Geben Sie entweder eine Schlussrate oder eine Tilgungsdauer länger als die Laufzeit an, nicht beides.</translation>
    </message>
    <message>
        <source>The first payment cannot fall before the loan&apos;s date.</source>
        <translation>Die erste Rate darf nicht vor dem Darlehensdatum fällig sein.</translation>
    </message>
    <message>
        <source>Interest-only months need payments at the end of each period, when the interest is due.</source>
        <translation>Tilgungsfreie Monate setzen Raten am Ende jeder Periode voraus, wenn die Zinsen fällig werden.</translation>
    </message>
    <message>
        <source>the change to %1 from %2</source>
        <translation>die Änderung auf %1 ab %2</translation>
    </message>
    <message>
        <source>the change to %1 from payment %2</source>
        <translation>die Änderung auf %1 ab Rate %2</translation>
    </message>
    <message>
        <source>%1: a rate runs from %2 to %3 %, from the second payment on.</source>
        <translation>%1: Ein Zinssatz muss zwischen %2 und %3 % liegen und ab der zweiten Rate gelten.</translation>
    </message>
    <message>
        <source>%1 comes after the loan&apos;s last payment.</source>
        <translation>%1 liegt nach der letzten Rate des Darlehens.</translation>
    </message>
    <message>
        <source>%1 falls on a payment that another change of the rate has.</source>
        <translation>%1 fällt auf eine Rate, für die schon eine andere Zinsänderung gilt.</translation>
    </message>
    <message>
        <source>With %1, the payment of %2 kept does not cover the interest of %3: the loan would never be paid off.</source>
        <translation>Mit %1 deckt die beibehaltene Rate von %2 die Zinsen von %3 nicht: Das Darlehen würde nie getilgt.</translation>
    </message>
    <message>
        <source>With %1, the payment kept would take more than %2 payments.</source>
        <translation>Mit %1 bräuchte die beibehaltene Rate mehr als %2 Raten.</translation>
    </message>
</context>
<context>
    <name>FileSave</name>
    <message>
        <source>The disk is full</source>
        <translation>Der Datenträger ist voll</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>Der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>Der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>Es gibt schon einen Ordner mit diesem Namen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic number %2.</source>
        <translation>Die Hilfedatei „%1“ hat kein Thema mit der Nummer %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Die Hilfedatei „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>no help file is set</source>
        <translation>keine Hilfedatei festgelegt</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; holds no help topics.</source>
        <translation>Die Hilfedatei „%1“ enthält keine Hilfethemen.</translation>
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
        <translation>Sie ist keine Darlehensdatei.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>The extras section</source>
        <translation>Der Abschnitt der Sondertilgungen</translation>
    </message>
    <message>
        <source>One-off extra %1</source>
        <translation>Die einmalige Sondertilgung %1</translation>
    </message>
    <message>
        <source>%1 has neither a &quot;date&quot; nor a &quot;payment&quot;, or both.</source>
        <translation>%1 hat weder ein Datum noch eine Ratennummer, oder beides.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a loan. It is far too large for a loan file.</source>
        <translation>Die Datei %1 lässt sich nicht als Darlehen öffnen. Sie ist viel zu groß für eine Darlehensdatei.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a loan. %2</source>
        <translation>Die Datei %1 lässt sich nicht als Darlehen öffnen. %2</translation>
    </message>
    <message>
        <source>%1 has a &quot;rateChangeRule&quot; that is none of &quot;%2&quot;, &quot;%3&quot;.</source>
        <translation>%1 hat bei „rateChangeRule“ keinen der Werte „%2“, „%3“.</translation>
    </message>
    <message>
        <source>Rate change %1</source>
        <translation>Zinsänderung %1</translation>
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
        <translation>Das Disagio muss zwischen 0 und 100 % des Darlehens liegen.</translation>
    </message>
    <message>
        <source>A fee cannot be negative.</source>
        <translation>Eine Gebühr darf nicht negativ sein.</translation>
    </message>
    <message>
        <source>A fee is too large for a loan.</source>
        <translation>Eine Gebühr ist zu hoch für ein Darlehen.</translation>
    </message>
    <message>
        <source>The offer needs the loan&apos;s date and the first payment&apos;s date.</source>
        <translation>Das Angebot muss das Darlehensdatum und das Datum der ersten Rate nennen.</translation>
    </message>
    <message>
        <source>The first payment cannot come before the loan&apos;s date.</source>
        <translation>Die erste Rate darf nicht vor dem Darlehensdatum liegen.</translation>
    </message>
    <message>
        <source>The years at the fixed rate must end before the term does.</source>
        <translation>Die Jahre mit festem Zinssatz müssen vor dem Ende der Laufzeit enden.</translation>
    </message>
</context>
<context>
    <name>OffersComparison</name>
    <message>
        <source>Offer %1</source>
        <translation>Angebot %1</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>Note rate</source>
        <translation>Nominalzins</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Laufzeit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Zahlungsweise</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Verzinsung</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Disagio (Punkte)</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Bei Auszahlung gezahlt</translation>
    </message>
    <message>
        <source>Loan with financed fees</source>
        <translation>Darlehen mit mitfinanzierten Gebühren</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>APR nach US-Recht (Reg. Z)</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>Effektiver Jahreszins</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Nettodarlehensbetrag</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Finanzierungskosten</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Summe der Raten</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Zinsen gesamt</translation>
    </message>
    <message>
        <source>Cost after %1</source>
        <translation>Kosten nach %1</translation>
    </message>
    <message>
        <source>Cheapest after %1</source>
        <translation>Am günstigsten nach %1</translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation>Am günstigsten</translation>
    </message>
    <message>
        <source>Lowest APR</source>
        <translation>Niedrigste APR nach US-Recht (Reg. Z)</translation>
    </message>
    <message>
        <source>Lowest APRC</source>
        <translation>Niedrigster effektiver Jahreszins</translation>
    </message>
    <message>
        <source>%1 catches up with %2 in month %3 (after %4) and costs less from then on.</source>
        <translation>%1 holt %2 in Monat %3 ein (nach %4) und kostet von da an weniger.</translation>
    </message>
    <message>
        <source>%1 never costs less than %2.</source>
        <translation>%1 kostet nie weniger als %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cost the same.</source>
        <translation>%1 und %2 kosten gleich viel.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln Jahr</numerusform>
            <numerusform>%Ln Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln Monat</numerusform>
            <numerusform>%Ln Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <translation>
            <numerusform>%Ln Monat</numerusform>
            <numerusform>%Ln Monate</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate fixed for</source>
        <translation>Zinssatz fest für</translation>
    </message>
    <message>
        <source>the whole term</source>
        <translation>die ganze Laufzeit</translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <comment>a rate fixed for</comment>
        <translation>
            <numerusform>%Ln Jahr</numerusform>
            <numerusform>%Ln Jahre</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate after the fixed years</source>
        <translation>Zinssatz nach der Festschreibung</translation>
    </message>
    <message>
        <source>Payment after the fixed years</source>
        <translation>Rate nach der Festschreibung</translation>
    </message>
</context>
<context>
    <name>OffersDocument</name>
    <message>
        <source>%1 has its first payment before the loan&apos;s date.</source>
        <translation>%1 hat seine erste Rate vor dem Darlehensdatum.</translation>
    </message>
    <message>
        <source>%1, fee %2,</source>
        <translation>%1, Gebühr %2,</translation>
    </message>
    <message>
        <source>It is no file of offers.</source>
        <translation>Sie ist keine Angebotsdatei.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>Die Datei</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Angebot %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>Die Datei %1 lässt sich nicht lesen: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as offers. It is far too large for a file of offers.</source>
        <translation>Die Datei %1 lässt sich nicht als Angebote öffnen. Sie ist viel zu groß für eine Angebotsdatei.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as offers. %2</source>
        <translation>Die Datei %1 lässt sich nicht als Angebote öffnen. %2</translation>
    </message>
    <message>
        <source>%1 has its rate fixed for as long as its term or longer.</source>
        <translation>%1 hat einen festen Zinssatz für die ganze Laufzeit oder länger.</translation>
    </message>
</context>
<context>
    <name>PrinterSetup</name>
    <message>
        <source>Print Setup</source>
        <translation>Druckereinrichtung</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ScheduleChoices</name>
    <message>
        <source>Monthly (12 a year)</source>
        <translation>Monatlich (12 im Jahr)</translation>
    </message>
    <message>
        <source>Every two weeks (26 a year)</source>
        <translation>Alle zwei Wochen (26 im Jahr)</translation>
    </message>
    <message>
        <source>Weekly (52 a year)</source>
        <translation>Wöchentlich (52 im Jahr)</translation>
    </message>
    <message>
        <source>Twice a month (24 a year)</source>
        <translation>Zweimal im Monat (24 im Jahr)</translation>
    </message>
    <message>
        <source>Quarterly (4 a year)</source>
        <translation>Vierteljährlich (4 im Jahr)</translation>
    </message>
    <message>
        <source>Yearly (1 a year)</source>
        <translation>Jährlich (1 im Jahr)</translation>
    </message>
    <message>
        <source>Accelerated every two weeks (half the monthly payment)</source>
        <translation>Beschleunigt alle zwei Wochen (½ Monatsrate)</translation>
    </message>
    <message>
        <source>Accelerated weekly (a quarter of the monthly payment)</source>
        <translation>Beschleunigt wöchentlich (¼ Monatsrate)</translation>
    </message>
    <message>
        <source>With each payment (US loans)</source>
        <translation>Mit jeder Rate (US-Darlehen)</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Semi-annually (Canadian mortgages)</source>
        <translation>Halbjährlich (kanad. Hypotheken)</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>At the end of each period</source>
        <translation>Am Ende jeder Periode</translation>
    </message>
    <message>
        <source>At the start, from the loan&apos;s date (as leases pay)</source>
        <translation>Am Anfang, ab Darlehensdatum (wie Leasing)</translation>
    </message>
    <message>
        <source>a month</source>
        <translation>im Monat</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>in der Woche</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>alle zwei Wochen</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>zweimal im Monat</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>im Quartal</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>im Jahr</translation>
    </message>
</context>
<context>
    <name>SpreadTable</name>
    <message>
        <source>A term of less than one month has no payments.</source>
        <translation>Eine Laufzeit von weniger als einem Monat hat keine Raten.</translation>
    </message>
    <message>
        <source>A loan amount of %1 or less has nothing to repay.</source>
        <translation>Bei einem Darlehensbetrag von %1 oder weniger ist nichts zu tilgen.</translation>
    </message>
    <message>
        <source>A monthly payment of %1 or less never pays a loan off.</source>
        <translation>Eine Monatsrate von %1 oder weniger tilgt nie ein Darlehen.</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Betrag / Zins</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Rate / Zins</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Betrag / Rate</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Brannoway Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Brannoway Software entwickelt preisgekrönte Finanzrechner für Privatkunden, Fachleute und Unternehmen aus Banken, Immobilien, Baufinanzierung und Finanzdienstleistung.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Visit Brannoway&apos; website at:</source>
        <translation>Besuchen Sie Brannoway unter:</translation>
    </message>
    <message>
        <source> Click to visit Brannoway Software&apos;s website ...</source>
        <translation> Klicken, um die Website von Brannoway Software zu besuchen ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;OK</translation>
    </message>
    <message>
        <source> Close About ...</source>
        <translation> Info schließen ...</translation>
    </message>
</context>
<context>
    <name>TCustomNumEdit</name>
    <message>
        <source>Value must be between %1 and %2</source>
        <translation>Der Wert muss zwischen %1 und %2 liegen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; ist keine gültige Gleitkommazahl</translation>
    </message>
    <message>
        <source>Enter the amount as %1</source>
        <translation>Geben Sie den Betrag als %1 ein</translation>
    </message>
    <message>
        <source>Enter the number as %1</source>
        <translation>Geben Sie die Zahl als %1 ein</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Geben Sie die ersten Buchstaben des gesuchten Wortes ein:</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Back to the topic shown before (Alt+Left)</source>
        <translation>Zurück zum vorher gezeigten Thema (Alt+Links)</translation>
    </message>
    <message>
        <source>Forward to the topic shown next (Alt+Right)</source>
        <translation>Weiter zum danach gezeigten Thema (Alt+Rechts)</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>%1-Hilfe - %2</translation>
    </message>
</context>
<context>
    <name>THttpCli</name>
    <message>
        <source>Host not found</source>
        <translation>Server nicht gefunden</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>Verbindung vom Server geschlossen</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Verbindung auf Wunsch abgebrochen</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Sichere Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Proxy connection refused</source>
        <translation>Proxy-Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Proxy connection closed</source>
        <translation>Proxy-Verbindung geschlossen</translation>
    </message>
    <message>
        <source>Proxy host not found</source>
        <translation>Proxy-Server nicht gefunden</translation>
    </message>
    <message>
        <source>Proxy timed out</source>
        <translation>Zeitüberschreitung beim Proxy</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Die HTTP-Komponente ist beschäftigt</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Ungültige Adresse</translation>
    </message>
    <message>
        <source>Reply too large</source>
        <translation>Antwort zu groß</translation>
    </message>
    <message>
        <source>Redirection to an address that is not http or https</source>
        <translation>Umleitung auf eine Adresse, die nicht http oder https ist</translation>
    </message>
    <message>
        <source>Redirection from https to http</source>
        <translation>Umleitung von https auf http</translation>
    </message>
    <message>
        <source>Redirection loop</source>
        <translation>Umleitungsschleife</translation>
    </message>
    <message>
        <source>Too many redirections</source>
        <translation>Zu viele Umleitungen</translation>
    </message>
</context>
<context>
    <name>TOfferPanel</name>
    <message>
        <source>Fee</source>
        <translation>Gebühr</translation>
    </message>
    <message>
        <source>Financed</source>
        <translation>Mitfinanziert</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Finanzierungskosten</translation>
    </message>
    <message>
        <source>Add Fee</source>
        <translation>Gebühr hinzufügen</translation>
    </message>
    <message>
        <source>Remove Fee</source>
        <translation>Gebühr entfernen</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Loan amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Note rate (%):</source>
        <translation>Nominalzins (%):</translation>
    </message>
    <message>
        <source>Term (months):</source>
        <translation>Laufzeit (Monate):</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Raten:</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Verzinsung:</translation>
    </message>
    <message>
        <source>Points (%):</source>
        <translation>Disagio (Punkte, %):</translation>
    </message>
    <message>
        <source>Loan date:</source>
        <translation>Darlehensdatum:</translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation>Erste Rate:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Gebühr:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Betrag:</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Angebot %1</translation>
    </message>
    <message>
        <source>Offer %1 %2</source>
        <comment>an offer&apos;s box, by its number and what it holds</comment>
        <translation>Angebot %1: %2</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>loan amount</source>
        <translation>Darlehensbetrag</translation>
    </message>
    <message>
        <source>note rate in percent</source>
        <translation>Nominalzins in Prozent</translation>
    </message>
    <message>
        <source>term in months</source>
        <translation>Laufzeit in Monaten</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>compounding</source>
        <translation>Verzinsung</translation>
    </message>
    <message>
        <source>points in percent of the loan</source>
        <translation>Disagio in Prozent des Darlehens</translation>
    </message>
    <message>
        <source>loan date</source>
        <translation>Darlehensdatum</translation>
    </message>
    <message>
        <source>first payment date</source>
        <translation>Datum der ersten Rate</translation>
    </message>
    <message>
        <source>fee name</source>
        <translation>Name der Gebühr</translation>
    </message>
    <message>
        <source>fee amount</source>
        <translation>Betrag der Gebühr</translation>
    </message>
    <message>
        <source>fee financed, added to the loan</source>
        <translation>Gebühr mitfinanziert, zum Darlehen geschlagen</translation>
    </message>
    <message>
        <source>fee is a finance charge</source>
        <translation>Gebühr zählt zu den Finanzierungskosten</translation>
    </message>
    <message>
        <source>add fee</source>
        <translation>Gebühr hinzufügen</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>Gebühren</translation>
    </message>
    <message>
        <source>remove fee</source>
        <translation>Gebühr entfernen</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>Enter the amount of the fee.</source>
        <translation>Geben Sie den Betrag der Gebühr ein.</translation>
    </message>
    <message>
        <source>An offer takes at most %1 fees.</source>
        <translation>Ein Angebot kann höchstens %1 Gebühren haben.</translation>
    </message>
    <message>
        <source>Fee %1</source>
        <translation>Gebühr %1</translation>
    </message>
    <message>
        <source>added to the loan</source>
        <translation>zum Darlehen geschlagen</translation>
    </message>
    <message>
        <source>paid at closing</source>
        <translation>bei Auszahlung gezahlt</translation>
    </message>
    <message>
        <source>finance charge</source>
        <translation>Finanzierungskosten</translation>
    </message>
    <message>
        <source>no finance charge</source>
        <translation>keine Finanzierungskosten</translation>
    </message>
    <message>
        <source>Fixed for (years):</source>
        <translation>Fest für (Jahre):</translation>
    </message>
    <message>
        <source>Rate after (%):</source>
        <translation>Zinssatz danach (%):</translation>
    </message>
    <message>
        <source>years the note rate is fixed, 0 for the whole term</source>
        <translation>Jahre mit festem Nominalzins, 0 für die ganze Laufzeit</translation>
    </message>
    <message>
        <source>rate in percent after the fixed years</source>
        <translation>Zinssatz in Prozent nach der Festschreibung</translation>
    </message>
</context>
<context>
    <name>TOffersChart</name>
    <message>
        <source>Cost of each offer over time</source>
        <translation>Kosten jedes Angebots im Zeitverlauf</translation>
    </message>
    <message>
        <source>%1 catches up in month %2</source>
        <translation>%1 holt in Monat %2 auf</translation>
    </message>
    <message>
        <source>No offer to draw</source>
        <translation>Kein Angebot zum Zeichnen</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>Monat %1</translation>
    </message>
    <message>
        <source>the rate of %1 changes in month %2</source>
        <translation>der Zinssatz von %1 ändert sich in Monat %2</translation>
    </message>
</context>
<context>
    <name>TPayoffPanel</name>
    <message>
        <source>a date</source>
        <translation>ein Datum</translation>
    </message>
    <message>
        <source>a number of payments</source>
        <translation>eine Zahl von Raten</translation>
    </message>
    <message>
        <source>Paid off by</source>
        <translation>Getilgt bis</translation>
    </message>
    <message>
        <source>Paid off within payments</source>
        <translation>Getilgt in höchstens so vielen Raten</translation>
    </message>
    <message>
        <source>The number of payments must be between 1 and %1.</source>
        <translation>Die Zahl der Raten muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>Find Extra</source>
        <translation>Sondertilgung finden</translation>
    </message>
    <message>
        <source>Apply Extra</source>
        <translation>Sondertilgung übernehmen</translation>
    </message>
    <message>
        <source>Pay off by:</source>
        <translation>Getilgt bis:</translation>
    </message>
    <message>
        <source>Payoff &amp;quote on:</source>
        <translation>Abl&amp;ösebetrag am:</translation>
    </message>
    <message>
        <source>An extra of %1 with each payment pays the loan off with payment %2 on %3 and saves %4 of interest; a cent less would not.</source>
        <translation>Eine Sondertilgung von %1 mit jeder Rate tilgt das Darlehen mit Rate %2 am %3 und spart %4 Zinsen; ein Cent weniger reicht nicht.</translation>
    </message>
    <message>
        <source>The loan is paid off by then without an extra with each payment: with payment %1 on %2.</source>
        <translation>Das Darlehen ist bis dahin ohne Sondertilgung mit jeder Rate getilgt: mit Rate %1 am %2.</translation>
    </message>
    <message>
        <source>No extra with each payment below the loan&apos;s balance pays it off by then.</source>
        <translation>Keine Sondertilgung mit jeder Rate unterhalb der Restschuld tilgt das Darlehen bis dahin.</translation>
    </message>
    <message>
        <source>the balance of %1 after payment %2 on %3</source>
        <translation>die Restschuld von %1 nach Rate %2 am %3</translation>
    </message>
    <message>
        <source>the loan of %1 from %2</source>
        <translation>das Darlehen von %1 ab %2</translation>
    </message>
    <message numerus="yes">
        <source>Settled on %1: %2, %3 and %4 of interest for %Ln day(s) since, %5 a day.</source>
        <translation>
            <numerusform>Abgelöst am %1: %2, %3 und %4 Zinsen für %Ln Tag seitdem, %5 am Tag.</numerusform>
            <numerusform>Abgelöst am %1: %2, %3 und %4 Zinsen für %Ln Tage seitdem, %5 am Tag.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQROffers</name>
    <message>
        <source>Loan Offers</source>
        <translation>Darlehensangebote</translation>
    </message>
    <message>
        <source>Loan Offers Compared</source>
        <translation>Darlehensangebote im Vergleich</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Each offer&apos;s cost if the loan ends after %1: everything paid by then, points and fees included, and the balance owing then.</source>
        <translation>Kosten jedes Angebots, wenn das Darlehen nach %1 endet: alles bis dahin Gezahlte, Disagio und Gebühren eingeschlossen, und die dann verbleibende Restschuld.</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>of Results</source>
        <translation>der Ergebnisse</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>HINWEIS:  Diese Berechnungen wurden mit Sorgfalt erstellt, doch es gibt KEINE GEWÄHR, weder ausdrücklich noch stillschweigend, für ihre Richtigkeit</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making financial decisions.</source>
        <translation>oder Eignung für Ihre persönliche finanzielle Lage.  Bitte fragen Sie vor finanziellen Entscheidungen Ihren eigenen Berater.</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabelle der Monatsraten</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabelle der Darlehensbeträge</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabelle der Zinssätze</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabelle der Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monate</translation>
    </message>
    <message>
        <source>Loan Amounts incremented by %1</source>
        <translation>Darlehensbeträge in Schritten von %1</translation>
    </message>
    <message>
        <source>Interest Rates incremented by %1</source>
        <translation>Zinssätze in Schritten von %1</translation>
    </message>
    <message>
        <source>Payment Amounts incremented by %1</source>
        <translation>Monatsraten in Schritten von %1</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Zinssatz:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Laufzeit:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Monatsrate:</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Seite wird vorbereitet</translation>
    </message>
</context>
<context>
    <name>TQRSchedule</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two parts of a span of time</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Amortization: %1</source>
        <translation>Tilgungsdauer: %1</translation>
    </message>
    <message>
        <source>Interest only: %1</source>
        <translation>Tilgungsfrei: %1</translation>
    </message>
    <message>
        <source>Total of payments: %1    Total interest: %2</source>
        <translation>Summe der Raten: %1    Zinsen gesamt: %2</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1</source>
        <translation>Schlussrate mit der letzten Rate: %1</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1</source>
        <translation>Schlussrate am Ende der Laufzeit: %1</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1 (the last payment of %2 is %3 more than the balloon)</source>
        <translation>Schlussrate am Ende der Laufzeit: %1 (die letzte Rate von %2 ist %3 höher als die Schlussrate)</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1 (the last payment of %2 is %3 less than the balloon)</source>
        <translation>Schlussrate am Ende der Laufzeit: %1 (die letzte Rate von %2 ist %3 niedriger als die Schlussrate)</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1 (the last payment of %2 is %3 more than the level payment and the balloon)</source>
        <translation>Schlussrate mit der letzten Rate: %1 (die letzte Rate von %2 ist %3 höher als die gleichbleibende Rate und die Schlussrate zusammen)</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1 (the last payment of %2 is %3 less than the level payment and the balloon)</source>
        <translation>Schlussrate mit der letzten Rate: %1 (die letzte Rate von %2 ist %3 niedriger als die gleichbleibende Rate und die Schlussrate zusammen)</translation>
    </message>
    <message>
        <source>The interest from %1 to %2, before the first payment, is added to the loan: %3</source>
        <translation>Die Zinsen vom %1 bis zum %2, vor der ersten Rate, werden dem Darlehen zugeschlagen: %3</translation>
    </message>
    <message>
        <source>First payment: %1    Paid off: %2, after %3</source>
        <translation>Erste Rate: %1    Getilgt: %2, nach %3</translation>
    </message>
    <message>
        <source>Periodic rate: %1 %2    Effective annual rate: %3    Compounding: %4</source>
        <translation>Periodenzins: %1 %2    Jahressatz mit Zinseszins: %3    Verzinsung: %4</translation>
    </message>
    <message>
        <source>%1 the monthly payment of %2 %3</source>
        <translation>%1 der Monatsrate von %2 %3</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>Die Hälfte</translation>
    </message>
    <message>
        <source>A quarter of</source>
        <translation>Ein Viertel</translation>
    </message>
    <message>
        <source>: paid off after %1 of the term&apos;s %2 payments</source>
        <translation>: getilgt nach %1 der %2 Raten der Laufzeit</translation>
    </message>
    <message>
        <source>The level payment of %1 at this rate: the true payment %2, not %3/%4 of the monthly one.</source>
        <translation>Die gleichbleibende Rate ist %2 fällig und zu diesem Zins für %1 berechnet, nicht als %3/%4 der Monatsrate.</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 weniger Zinsen</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 mehr Zinsen</translation>
    </message>
    <message>
        <source>Against monthly payments: %1, paid off on the same day.</source>
        <translation>Gegenüber Monatsraten: %1, am selben Tag getilgt.</translation>
    </message>
    <message>
        <source>paid off %1 sooner</source>
        <translation>%1 früher getilgt</translation>
    </message>
    <message>
        <source>paid off %1 later</source>
        <translation>%1 später getilgt</translation>
    </message>
    <message>
        <source>Against monthly payments: %1, %2 (%3 instead of %4).</source>
        <translation>Gegenüber Monatsraten: %1, %2 (%3 statt %4).</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>%1 in month %2</source>
        <translation>%1 in Monat %2</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 mit Rate %2</translation>
    </message>
    <message>
        <source>%1 a month from month %2</source>
        <translation>%1 monatlich ab Monat %2</translation>
    </message>
    <message>
        <source>%1 with each payment from payment %2</source>
        <translation>%1 mit jeder Rate ab Rate %2</translation>
    </message>
    <message>
        <source>%1 every year in %2</source>
        <translation>%1 jährlich im %2</translation>
    </message>
    <message>
        <source>Extra payments: none</source>
        <translation>Sondertilgungen: keine</translation>
    </message>
    <message>
        <source>Extra payments: %1</source>
        <translation>Sondertilgungen: %1</translation>
    </message>
    <message>
        <source>The extras save %1 and %2 of interest against the plain schedule.</source>
        <translation>Die Sondertilgungen sparen gegenüber dem Plan ohne sie %1 und %2 Zinsen.</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Seite %1</translation>
    </message>
    <message>
        <source>Amortization Schedule: %1</source>
        <translation>Tilgungsplan: %1</translation>
    </message>
    <message>
        <source>%1 at %2 over %3, %4 %5</source>
        <translation>%1 zu %2 über %3, %4 %5</translation>
    </message>
    <message>
        <source>Loan Amount: %1    Interest Rate: %2    %3    Term: %4    Payment: %5</source>
        <translation>Darlehensbetrag: %1    Zinssatz: %2    %3    Laufzeit: %4    Rate: %5</translation>
    </message>
    <message>
        <source>APR: %1</source>
        <translation>APR nach US-Recht (Reg. Z): %1</translation>
    </message>
    <message>
        <source>APRC: %1</source>
        <translation>Effektiver Jahreszins: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a payment and how often it falls due</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <translation>
            <numerusform>%Ln Monat</numerusform>
            <numerusform>%Ln Monate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln Monat</numerusform>
            <numerusform>%Ln Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln payment(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln Rate</numerusform>
            <numerusform>%Ln Raten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln payment(s)</source>
        <translation>
            <numerusform>%Ln Rate</numerusform>
            <numerusform>%Ln Raten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <translation>
            <numerusform>%Ln Jahr</numerusform>
            <numerusform>%Ln Jahre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day(s)</source>
        <translation>
            <numerusform>%Ln Tag</numerusform>
            <numerusform>%Ln Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from month %2, %3</source>
        <translation>%1 ab Monat %2, %3</translation>
    </message>
    <message>
        <source>%1 from payment %2, %3</source>
        <translation>%1 ab Rate %2, %3</translation>
    </message>
    <message>
        <source>Rate changes, the payment kept at each: %1</source>
        <translation>Zinsänderungen, die Rate bei jeder beibehalten: %1</translation>
    </message>
    <message>
        <source>Rate changes, the payment recalculated at each: %1</source>
        <translation>Zinsänderungen, die Rate bei jeder neu berechnet: %1</translation>
    </message>
</context>
<context>
    <name>TQuickRep</name>
    <message>
        <source>Printed at %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Bericht %1 wird vorbereitet</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>Eine neue Seite ließ sich nicht beginnen.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Bericht %1 wird gedruckt</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>Der Drucker ließ sich nicht öffnen.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>Der Drucker hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>Das PDF-Dokument ließ sich nicht anlegen.</translation>
    </message>
</context>
<context>
    <name>TRateChangesPanel</name>
    <message>
        <source>The value must be between %1 and %2.</source>
        <translation>Der Wert muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>or from date:</source>
        <translation>oder ab Datum:</translation>
    </message>
    <message>
        <source>Date of the rate change</source>
        <translation>Datum der Zinsänderung</translation>
    </message>
    <message>
        <source>Add Change</source>
        <translation>Änderung hinzufügen</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Zinsänderungen</translation>
    </message>
    <message>
        <source>Remove Change</source>
        <translation>Änderung entfernen</translation>
    </message>
    <message>
        <source>recalculate the payment over the rest of the term</source>
        <translation>Rate über die restliche Laufzeit neu berechnen</translation>
    </message>
    <message>
        <source>keep the payment, so the term moves</source>
        <translation>Rate beibehalten, die Laufzeit verschiebt sich</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Fester Zinssatz</translation>
    </message>
    <message>
        <source>Rate after the fixed years</source>
        <translation>Zinssatz nach der Festschreibung</translation>
    </message>
    <message>
        <source>Fill In</source>
        <translation>Eintragen</translation>
    </message>
    <message>
        <source>Fill in the fixed years and the rate after them</source>
        <translation>Festschreibung und den Zinssatz danach eintragen</translation>
    </message>
    <message>
        <source>Highest rate</source>
        <translation>Höchster Zinssatz</translation>
    </message>
    <message>
        <source>Fill in the rising rates</source>
        <translation>Steigende Zinssätze eintragen</translation>
    </message>
    <message>
        <source>to rate (%):</source>
        <translation>auf Zinssatz (%):</translation>
    </message>
    <message>
        <source>Rate changes:</source>
        <translation>Zinsänderungen:</translation>
    </message>
    <message>
        <source>At a rate change:</source>
        <translation>Bei einer Zinsänderung:</translation>
    </message>
    <message>
        <source>Fixed for (years):</source>
        <translation>Fest für (Jahre):</translation>
    </message>
    <message>
        <source>at (%):</source>
        <translation>zu (%):</translation>
    </message>
    <message>
        <source>then (%):</source>
        <translation>danach (%):</translation>
    </message>
    <message>
        <source>Rates ri&amp;se by (points):</source>
        <translation>Zinsen steigen um (Punkte):</translation>
    </message>
    <message>
        <source>every (years):</source>
        <translation>alle (Jahre):</translation>
    </message>
    <message>
        <source>up to (%):</source>
        <translation>bis (%):</translation>
    </message>
    <message>
        <source>Ad&amp;just the rate from month:</source>
        <translation>Zinssatz &amp;wechselt ab Monat:</translation>
    </message>
    <message>
        <source>Ad&amp;just the rate from payment:</source>
        <translation>Zinssatz &amp;wechselt ab Rate:</translation>
    </message>
    <message>
        <source>From %1: %2</source>
        <translation>Ab %1: %2</translation>
    </message>
    <message>
        <source>From %1 (month %2 on): %3</source>
        <translation>Ab %1 (ab Monat %2): %3</translation>
    </message>
    <message>
        <source>From %1 (payment %2 on): %3</source>
        <translation>Ab %1 (ab Rate %2): %3</translation>
    </message>
    <message>
        <source>From month %1: %2</source>
        <translation>Ab Monat %1: %2</translation>
    </message>
    <message>
        <source>From payment %1: %2</source>
        <translation>Ab Rate %1: %2</translation>
    </message>
    <message>
        <source>%1 (after the payoff in month %2)</source>
        <translation>%1 (nach der Tilgung in Monat %2)</translation>
    </message>
    <message>
        <source>%1 (after the payoff with payment %2)</source>
        <translation>%1 (nach der Tilgung mit Rate %2)</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is on %1, so no payment comes at a rate from %2.</source>
        <translation>Die letzte Rate des Darlehens ist am %1, also folgt keine Rate zu einem Zinssatz ab %2.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is in month %1, so there is no month %2 for a change of the rate.</source>
        <translation>Die letzte Rate des Darlehens ist in Monat %1, also gibt es keinen Monat %2 für eine Zinsänderung.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is payment %1, so there is no payment %2 for a change of the rate.</source>
        <translation>Die letzte Rate des Darlehens ist Rate %1, also gibt es keine Rate %2 für eine Zinsänderung.</translation>
    </message>
    <message>
        <source>A change of the rate begins with month %1 already.</source>
        <translation>Mit Monat %1 beginnt schon eine Zinsänderung.</translation>
    </message>
    <message>
        <source>A change of the rate begins with payment %1 already.</source>
        <translation>Mit Rate %1 beginnt schon eine Zinsänderung.</translation>
    </message>
    <message>
        <source>The payment number must be between 2 and %1.</source>
        <translation>Die Nummer der Rate muss zwischen 2 und %1 liegen.</translation>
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
        <translation>Liesmich</translation>
    </message>
</context>
<context>
    <name>TScheduleChart</name>
    <message>
        <source>Plain</source>
        <translation>Ohne Sondertilgung</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Mit Sondertilgungen</translation>
    </message>
    <message>
        <source>Balance by month</source>
        <translation>Restschuld Monat für Monat</translation>
    </message>
    <message>
        <source>Balance by payment</source>
        <translation>Restschuld Rate für Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilgung</translation>
    </message>
    <message>
        <source>Each payment by month</source>
        <translation>Die Raten Monat für Monat</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Die einzelnen Raten</translation>
    </message>
    <message>
        <source>Rate, %1 to %2</source>
        <translation>Zinssatz, %1 bis %2</translation>
    </message>
</context>
<context>
    <name>TScheduleModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilg.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
    <message>
        <source>Interest to date</source>
        <translation>Zinsen bisher</translation>
    </message>
    <message>
        <source>Principal to date</source>
        <translation>Tilgung bisher</translation>
    </message>
    <message>
        <source>Int. to date</source>
        <translation>Zinsen bish.</translation>
    </message>
    <message>
        <source>Prin. to date</source>
        <translation>Tilg. bish.</translation>
    </message>
    <message>
        <source>Interest
to date</source>
        <translation>Zinsen
bisher</translation>
    </message>
    <message>
        <source>Principal
to date</source>
        <translation>Tilgung
bisher</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zins</translation>
    </message>
</context>
<context>
    <name>TUpdateDownload</name>
    <message>
        <source>Can not start program.</source>
        <translation>Das Programm lässt sich nicht starten.</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.<byte value="xd"/></source>
        <translation>Die aktuelle Version ist %1.<byte value="xd"/>Version %2 ist verfügbar.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Liesmich wird heruntergeladen</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Update wird heruntergeladen</translation>
    </message>
    <message>
        <source>Error unknown.</source>
        <translation>Fehler unbekannt.</translation>
    </message>
    <message>
        <source>Error: &quot;%1.&quot;</source>
        <translation>Fehler: „%1.“</translation>
    </message>
    <message>
        <source>Can not create the file %1: %2</source>
        <translation>Die Datei %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>The download address names no file</source>
        <translation>Die Download-Adresse nennt keine Datei</translation>
    </message>
    <message>
        <source>The signed size or SHA-256 is not that of a program</source>
        <translation>Die signierte Größe oder SHA-256 passt zu keinem Programm</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/></source>
        <translation>Die Versionsangaben ließen sich nicht aus dem Internet abrufen.<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>Kein Update gefunden</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>Es ist kein Update verfügbar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Update verfügbar</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>Das Update herunterladen?</translation>
    </message>
    <message>
        <source>Save Update As</source>
        <translation>Update speichern unter</translation>
    </message>
    <message>
        <source>Application (*.EXE);;Zipped File (*.ZIP);;All Files (*)</source>
        <translation>Programm (*.EXE);;ZIP-Archiv (*.ZIP);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Download-Fehler</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/></source>
        <translation>Beim Herunterladen des Updates ist ein Fehler aufgetreten.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>Möchten Sie das Update jetzt installieren?<byte value="xd"/>Dabei wird %1 beendet.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Möchten Sie das Update jetzt installieren?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Update installieren</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Möchten Sie die Liesmich-Datei ansehen?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Liesmich wird abgerufen...</translation>
    </message>
</context>
<context>
    <name>TWaitWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Bitte warten</translation>
    </message>
</context>
<context>
    <name>TWebDlProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Download-Fortschritt</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 Byte empfangen.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 von %2 Byte empfangen.</translation>
    </message>
</context>
<context>
    <name>TWebFileInfo</name>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>Die Versionsangaben lassen sich nicht abrufen,<byte value="xd"/>da keine Startadresse angegeben ist.</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>Die Versionsangaben lassen sich nicht abrufen,<byte value="xd"/>da keine Tag-Angaben vorliegen.</translation>
    </message>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Fehler beim Abrufen der Update-Angaben.<byte value="xd"/>Ausnahme: %1.</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Suche nach Updates...</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>Die HTTP-Komponente ist beschäftigt</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Startadresse fehlt</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Tag-Angaben fehlen</translation>
    </message>
    <message>
        <source>Redirection to an address that is not http or https</source>
        <translation>Umleitung auf eine Adresse, die nicht http oder https ist</translation>
    </message>
    <message>
        <source>Redirection loop</source>
        <translation>Umleitungsschleife</translation>
    </message>
    <message>
        <source>Too many redirections</source>
        <translation>Zu viele Umleitungen</translation>
    </message>
</context>
<context>
    <name>TYearTotalsModel</name>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Loan year</source>
        <translation>Darlehensjahr</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Raten</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Gezahlt</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Zinsen</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Tilgung</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Sondertilg.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Restschuld</translation>
    </message>
</context>
<context>
    <name>TfrmClose</name>
    <message>
        <source>We appreciate and value the information we receive from people who use our products and then take time to share their thoughts about them.  We invite you to offer your opinions ... both positive and negative ... about this product.</source>
        <translation>Wir schätzen jede Rückmeldung von Menschen, die unsere Produkte nutzen und sich die Zeit nehmen, uns ihre Gedanken mitzuteilen.  Sagen Sie uns Ihre Meinung ... ob positiv oder negativ ... zu diesem Produkt.</translation>
    </message>
    <message>
        <source>Thanks from Brannoway Software!</source>
        <translation>Danke von Brannoway Software!</translation>
    </message>
    <message>
        <source>Visit Online Suggestion Box</source>
        <translation>Online-Ideenbriefkasten</translation>
    </message>
    <message>
        <source>  Return</source>
        <translation>  Zurück</translation>
    </message>
    <message>
        <source> Return to Mirelton Pro</source>
        <translation> Zurück zu Mirelton Pro</translation>
    </message>
    <message>
        <source>  Quit</source>
        <translation>  Beenden</translation>
    </message>
    <message>
        <source> Exit Mirelton Pro</source>
        <translation> Mirelton Pro beenden</translation>
    </message>
</context>
<context>
    <name>TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Haftung</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>HINWEIS:  Diese Berechnungen wurden mit Sorgfalt erstellt,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>doch es gibt  KEINE GEWÄHR,  weder ausdrücklich noch stillschweigend, für ihre Richtigkeit oder Eignung für Ihre Frage.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Bitte fragen Sie vor jeder Entscheidung Ihren eigenen Finanzberater.</translation>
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
        <translation>Darlehen ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Opens a loan kept as a file in its amortization schedule</source>
        <translation>Öffnet ein als Datei gespeichertes Darlehen in seinem Tilgungsplan</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>&amp;Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists. It is taken off the recent files.</source>
        <translation>Die Datei „%1“ gibt es nicht mehr. Sie wird aus den zuletzt verwendeten Dateien genommen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>Die Datei „%1“ gibt es nicht.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is neither a loan nor an offers file of Mirelton Pro.</source>
        <translation>Die Datei „%1“ ist weder eine Darlehens- noch eine Angebotsdatei von Mirelton Pro.</translation>
    </message>
    <message>
        <source> Welcome to Brannoway Software&apos;s Mirelton Pro!</source>
        <translation> Willkommen bei Mirelton Pro von Brannoway Software!</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Drucken ...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>Dr&amp;uckereinrichtung...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Druckereinrichtung ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Beenden</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>&amp;Haftungsausschluss...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Haftungsausschluss ...</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>&amp;Mirelton Pro Page</source>
        <translation>&amp;Mirelton-Pro-Seite</translation>
    </message>
    <message>
        <source>Brannoway&apos; Freeware Page</source>
        <translation>Freeware-Seite von Brannoway</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Ideenbriefkasten</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Vorschläge senden</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>&amp;Technischen Support kontaktieren</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Hilfe ...</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>Hilfe &amp;suchen zu...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;Hilfe verwenden</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Nach &amp;Updates suchen ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Nach Updates suchen ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Darlehensdaten:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Berechnen:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Schrittweite Darlehensbetrag:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Schrittweite Zinssatz:</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Zins</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Geben Sie den Darlehensbetrag ein</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Geben Sie die Laufzeit in Monaten ein</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Geben Sie den Zinssatz ein</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Geben Sie die Monatsrate ein</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Wählen Sie die Größe, die berechnet und in der Tabelle gezeigt werden soll.</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Rate (Z &amp;&amp; T)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Beträge</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Zinssätze</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Laufzeit (Mon.)</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite des Darlehensbetrags für die Berechnung</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite des Zinssatzes für die Berechnung</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Wählen Sie die Schrittweite der Monatsrate für die Berechnung</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Brannoway on the Web</source>
        <translation>&amp;Brannoway im Web</translation>
    </message>
    <message>
        <source>Contact Brannoway by &amp;Email</source>
        <translation>Brannoway per &amp;E-Mail</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Technischer Support per &amp;E-Mail</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Seitenansicht</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Schrittweite Darlehensbetrag</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Schrittweite Zinssatz</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Schrittweite Monatsrate</translation>
    </message>
    <message>
        <source>Spread table</source>
        <translation>Ergebnistabelle</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Mit den eingegebenen Werten lassen sich
<byte value="xd"/>keine gültigen Ergebnisse berechnen.
<byte value="xd"/>
<byte value="xd"/>Bitte versuchen Sie es mit sinnvollen Werten.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>The number of months must be between %1 and %2.</source>
        <translation>Die Zahl der Monate muss zwischen %1 und %2 liegen.</translation>
    </message>
    <message>
        <source>mrtpro.hlp</source>
        <extracomment>The name of the help file in this language</extracomment>
        <translation>mrtpro_de.hlp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Your last values could not be saved in &quot;%1&quot;: %2.</source>
        <translation>Ihre letzten Werte ließen sich nicht in „%1“ speichern: %2.</translation>
    </message>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> Die Tabelle zeigt Monatsraten</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> Die Tabelle zeigt Darlehensbeträge</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> Die Tabelle zeigt Zinssätze</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> Die Tabelle zeigt Laufzeiten in Monaten</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule...</source>
        <translation>&amp;Tilgungsplan...</translation>
    </message>
    <message>
        <source> Show the amortization schedule of the loan in the centre of the grid</source>
        <translation> Zeigt den Tilgungsplan des Darlehens in der Mitte der Tabelle</translation>
    </message>
    <message>
        <source> Show the amortization schedule of the loan in the cell clicked, or in the centre of the grid</source>
        <translation> Zeigt den Tilgungsplan des Darlehens in der angeklickten Zelle oder in der Mitte der Tabelle</translation>
    </message>
    <message>
        <source>Save Table &amp;As...</source>
        <translation>Tabelle speichern &amp;als...</translation>
    </message>
    <message>
        <source> Save the table as a CSV file for a spreadsheet</source>
        <translation> Speichert die Tabelle als CSV-Datei für eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source> Copy the table to the clipboard, to paste into a spreadsheet</source>
        <translation> Kopiert die Tabelle in die Zwischenablage, zum Einfügen in eine Tabellenkalkulation</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>This cell holds no calculated loan.</source>
        <translation>Diese Zelle enthält kein berechnetes Darlehen.</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>Spread Table.csv</source>
        <translation>Ergebnistabelle.csv</translation>
    </message>
    <message>
        <source>&amp;Compare Offers...</source>
        <translation>Angebote &amp;vergleichen...</translation>
    </message>
    <message>
        <source> Compare loan offers by their APR, points, fees and cost over time</source>
        <translation> Darlehensangebote nach effektivem Jahreszins, Disagio, Gebühren und Kosten im Zeitverlauf vergleichen</translation>
    </message>
</context>
<context>
    <name>TfrmOffers</name>
    <message>
        <source>Loan offers (*.mrtoffers)</source>
        <translation>Darlehensangebote (*.mrtoffers)</translation>
    </message>
    <message>
        <source>Compare Offers</source>
        <translation>Angebote vergleichen</translation>
    </message>
    <message>
        <source>Compare the cost after this many years</source>
        <translation>Kosten nach so vielen Jahren vergleichen</translation>
    </message>
    <message>
        <source>Compare af&amp;ter:</source>
        <translation>Vergleich &amp;nach:</translation>
    </message>
    <message>
        <source>Lowest rate &amp;by:</source>
        <translation>Niedrigster &amp;Zins nach:</translation>
    </message>
    <message>
        <source>Mark the offer with the lowest rate by</source>
        <translation>Das Angebot mit dem niedrigsten Zins markieren nach</translation>
    </message>
    <message>
        <source>Comparison of the offers</source>
        <translation>Vergleich der Angebote</translation>
    </message>
    <message>
        <source>&amp;Add Offer</source>
        <translation>&amp;Angebot hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove Offer</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Als &amp;CSV speichern...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>Sei&amp;tenansicht...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>Open Offers</source>
        <translation>Angebote öffnen</translation>
    </message>
    <message>
        <source>Save Offers As</source>
        <translation>Angebote speichern unter</translation>
    </message>
    <message>
        <source>%1[*] - Compare Offers</source>
        <translation>%1[*] - Angebote vergleichen</translation>
    </message>
    <message>
        <source>The offers have changes that are not saved. Save them?</source>
        <translation>Die Angebote haben ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>The offers in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Die Angebote in „%1“ haben ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>Save Offers</source>
        <translation>Angebote speichern</translation>
    </message>
    <message>
        <source>Loan Offers.mrtoffers</source>
        <translation>Darlehensangebote.mrtoffers</translation>
    </message>
    <message>
        <source>Save Comparison as CSV</source>
        <translation>Vergleich als CSV speichern</translation>
    </message>
    <message>
        <source>Loan Offers.csv</source>
        <translation>Darlehensangebote.csv</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Seite wird vorbereitet</translation>
    </message>
    <message>
        <source>Loan Offers.pdf</source>
        <translation>Darlehensangebote.pdf</translation>
    </message>
    <message numerus="yes">
        <source>year(s)</source>
        <comment>after a number of years</comment>
        <translation>
            <numerusform>Jahr</numerusform>
            <numerusform>Jahren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Seitenansicht - %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Vorige Seite zeigen</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Nächste Seite zeigen</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Kleiner</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Zeigt die ganze Seite im Fenster</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Zeigt die Seite in Originalgröße</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> &amp;Größer</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Passt die Seitenbreite ins Fenster ein</translation>
    </message>
    <message>
        <source> Save as P&amp;DF...</source>
        <translation> Als &amp;PDF...</translation>
    </message>
    <message>
        <source>Save the document as a PDF file</source>
        <translation>Speichert das Dokument als PDF-Datei</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Drucken</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Druckt das Dokument</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Zurück</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Schließt die Seitenansicht</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Tilgungsplan</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>An&amp;zeige:</translation>
    </message>
    <message>
        <source>Longer than the term: the payment of this period, the rest owing paid with the term&apos;s last payment (0: the term)</source>
        <translation>Länger als die Laufzeit: die Rate dieser Dauer, die Restschuld mit der letzten Rate der Laufzeit (0: die Laufzeit)</translation>
    </message>
    <message>
        <source>Paid with the last payment on top of the level payment</source>
        <translation>Mit der letzten Rate zusätzlich zur gleichbleibenden Rate gezahlt</translation>
    </message>
    <message>
        <source>The first months pay only their interest</source>
        <translation>In den ersten Monaten werden nur die Zinsen gezahlt</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>Rate&amp;n:</translation>
    </message>
    <message>
        <source>Compoundin&amp;g:</source>
        <translation>&amp;Verzinsung:</translation>
    </message>
    <message>
        <source>T&amp;iming:</source>
        <translation>Fällig&amp;keit:</translation>
    </message>
    <message>
        <source>Loa&amp;n date:</source>
        <translation>&amp;Darlehensdatum:</translation>
    </message>
    <message>
        <source>Amorti&amp;zation months:</source>
        <translation>Til&amp;gungsdauer (Mon.):</translation>
    </message>
    <message>
        <source>Ba&amp;lloon:</source>
        <translation>S&amp;chlussrate:</translation>
    </message>
    <message>
        <source>Interest-only mont&amp;hs:</source>
        <translation>Ti&amp;lgungsfrei (Mon.):</translation>
    </message>
    <message>
        <source>or on &amp;date:</source>
        <translation>&amp;oder am Datum:</translation>
    </message>
    <message>
        <source>Date of the one-off extra</source>
        <translation>Datum der einmaligen Sondertilgung</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hinz&amp;ufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Einmalige Sondertilgungen</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>Erste &amp;Rate:</translation>
    </message>
    <message>
        <source>Extra &amp;each year:</source>
        <translation>Sondertilgung &amp;jährlich:</translation>
    </message>
    <message>
        <source>in:</source>
        <translation>im:</translation>
    </message>
    <message>
        <source>amo&amp;unt:</source>
        <translation>B&amp;etrag:</translation>
    </message>
    <message>
        <source>&amp;One-off extras:</source>
        <translation>E&amp;inmalige Sondertilgungen:</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>&amp;Als CSV speichern...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>Sei&amp;tenansicht...</translation>
    </message>
    <message>
        <source>Copy Ta&amp;ble</source>
        <translation>Tabelle ko&amp;pieren</translation>
    </message>
    <message>
        <source>Puts the table as shown on the clipboard for a spreadsheet (Ctrl+C)</source>
        <translation>Legt die Tabelle wie angezeigt für eine Tabellenkalkulation in die Zwischenablage (Strg+C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sc&amp;hließen</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Jede Rate</translation>
    </message>
    <message>
        <source>Totals by calendar year</source>
        <translation>Summen je Kalenderjahr</translation>
    </message>
    <message>
        <source>Totals by loan year</source>
        <translation>Summen je Darlehensjahr</translation>
    </message>
    <message>
        <source>E&amp;xtra each month:</source>
        <translation>&amp;Sondertilgung monatlich:</translation>
    </message>
    <message>
        <source>E&amp;xtra each payment:</source>
        <translation>&amp;Sondertilgung mit jeder Rate:</translation>
    </message>
    <message>
        <source>from &amp;month:</source>
        <translation>a&amp;b Monat:</translation>
    </message>
    <message>
        <source>from pay&amp;ment:</source>
        <translation>a&amp;b Rate:</translation>
    </message>
    <message>
        <source>One-off extra in mon&amp;th:</source>
        <translation>Einmalige Sondertilgung in &amp;Monat:</translation>
    </message>
    <message>
        <source>One-off extra with paymen&amp;t:</source>
        <translation>Einmalige Sondertilgung &amp;mit Rate:</translation>
    </message>
    <message>
        <source>Month %1: %2</source>
        <translation>Monat %1: %2</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Rate %1: %2</translation>
    </message>
    <message>
        <source>%1 (after the payoff in month %2)</source>
        <translation>%1 (nach der Tilgung in Monat %2)</translation>
    </message>
    <message>
        <source>%1 (after the payoff with payment %2)</source>
        <translation>%1 (nach der Tilgung mit Rate %2)</translation>
    </message>
    <message>
        <source>Enter the amount of the one-off extra payment.</source>
        <translation>Geben Sie den Betrag der einmaligen Sondertilgung ein.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is in month %1, so there is no month %2 for an extra payment.</source>
        <translation>Die letzte Rate des Darlehens fällt in Monat %1; einen Monat %2 für eine Sondertilgung gibt es nicht.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is payment %1, so there is no payment %2 for an extra payment.</source>
        <translation>Die letzte Rate des Darlehens ist Rate %1; eine Rate %2 für eine Sondertilgung gibt es nicht.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is on %1, so no payment falls on or after %2 for an extra payment.</source>
        <translation>Die letzte Rate des Darlehens ist am %1 fällig; am %2 oder danach gibt es keine Rate für eine Sondertilgung.</translation>
    </message>
    <message>
        <source>Save Schedule as CSV</source>
        <translation>Tilgungsplan als CSV speichern</translation>
    </message>
    <message>
        <source>Amortization Schedule.csv</source>
        <translation>Tilgungsplan.csv</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Seite wird vorbereitet</translation>
    </message>
    <message>
        <source>Amortization Schedule.pdf</source>
        <translation>Tilgungsplan.pdf</translation>
    </message>
    <message>
        <source>The payment number must be between 1 and %1.</source>
        <translation>Die Nummer der Rate muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>The month must be between 1 and %1.</source>
        <translation>Der Monat muss zwischen 1 und %1 liegen.</translation>
    </message>
    <message>
        <source>The months must be between 0 and %1.</source>
        <translation>Die Zahl der Monate muss zwischen 0 und %1 liegen.</translation>
    </message>
    <message>
        <source>Loan files (*.mrtloan)</source>
        <translation>Darlehensdateien (*.mrtloan)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Opens a loan file with all its choices and extras (Ctrl+O)</source>
        <translation>Öffnet eine Darlehensdatei mit allen Einstellungen und Sondertilgungen (Strg+O)</translation>
    </message>
    <message>
        <source>Saves the loan with all its choices and extras (Ctrl+S)</source>
        <translation>Speichert das Darlehen mit allen Einstellungen und Sondertilgungen (Strg+S)</translation>
    </message>
    <message>
        <source>Saves the loan in a file of another name (Ctrl+Shift+S)</source>
        <translation>Speichert das Darlehen unter einem anderen Dateinamen (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>%1[*] - Amortization Schedule</source>
        <translation>%1[*] - Tilgungsplan</translation>
    </message>
    <message>
        <source>The loan has changes that are not saved. Save them?</source>
        <translation>Das Darlehen hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>The loan in &quot;%1&quot; has changes that are not saved. Save them?</source>
        <translation>Das Darlehen in „%1“ hat ungespeicherte Änderungen. Speichern?</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Darlehen öffnen</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Darlehen speichern</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Darlehen speichern unter</translation>
    </message>
    <message>
        <source>Loan.mrtloan</source>
        <translation>Darlehen.mrtloan</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>June 27, 1999</source>
        <translation>27. Juni 1999</translation>
    </message>
    <message>
        <source>Brannoway Software Update Center</source>
        <translation>Brannoway Software Update-Center</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Installiertes Programm</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Programmname:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Hersteller:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Ihre Version:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Installierte Version</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Erstellt am:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Erstellungsdatum</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Update-Status:  Unbekannt</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Neueste Version:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Status unbekannt</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Nach Updates suchen ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Herunterladen</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Update herunterladen ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Zurück</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
%1</source>
        <translation>Abruf der Angaben fehlgeschlagen:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Update-Angaben</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>Kein Update verfügbar</translation>
    </message>
</context>
</TS>
