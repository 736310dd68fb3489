<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CsvFile</name>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DocumentField</name>
    <message>
        <source>amortizationMonths</source>
        <translation>meses de amortización</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>importe</translation>
    </message>
    <message>
        <source>annualPercent</source>
        <translation>tipo de interés</translation>
    </message>
    <message>
        <source>balloon</source>
        <translation>cuota final</translation>
    </message>
    <message>
        <source>compounding</source>
        <translation>capitalización</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>eachPayment</source>
        <translation>amortización anticipada con cada cuota</translation>
    </message>
    <message>
        <source>eachPaymentFrom</source>
        <translation>amortización anticipada desde la cuota</translation>
    </message>
    <message>
        <source>extras</source>
        <translation>amortizaciones anticipadas</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>comisiones</translation>
    </message>
    <message>
        <source>financeCharge</source>
        <translation>coste financiero</translation>
    </message>
    <message>
        <source>financed</source>
        <translation>financiada</translation>
    </message>
    <message>
        <source>firstPaymentDate</source>
        <translation>fecha de la primera cuota</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>periodicidad</translation>
    </message>
    <message>
        <source>horizonYears</source>
        <translation>comparar tras (años)</translation>
    </message>
    <message>
        <source>interestOnlyMonths</source>
        <translation>carencia (meses)</translation>
    </message>
    <message>
        <source>loanAmount</source>
        <translation>importe del préstamo</translation>
    </message>
    <message>
        <source>loanDate</source>
        <translation>fecha del préstamo</translation>
    </message>
    <message>
        <source>months</source>
        <translation>plazo (meses)</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>offers</source>
        <translation>ofertas</translation>
    </message>
    <message>
        <source>oneOff</source>
        <translation>amortizaciones anticipadas puntuales</translation>
    </message>
    <message>
        <source>payment</source>
        <translation>cuota</translation>
    </message>
    <message>
        <source>pointsPercent</source>
        <translation>puntos (%)</translation>
    </message>
    <message>
        <source>rateChanges</source>
        <translation>cambios de tipo</translation>
    </message>
    <message>
        <source>timing</source>
        <translation>vencimiento</translation>
    </message>
    <message>
        <source>yearly</source>
        <translation>amortización anticipada anual</translation>
    </message>
    <message>
        <source>yearlyMonth</source>
        <translation>mes de la amortización anticipada anual</translation>
    </message>
    <message>
        <source>annualPercentAfter</source>
        <translation>tipo tras los años fijos</translation>
    </message>
    <message>
        <source>fixedYears</source>
        <translation>años a tipo fijo</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>%1 has no &quot;%2&quot;.</source>
        <translation>%1 no tiene valor para «%2».</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is not a number.</source>
        <translation>%1 tiene en «%2» un valor que no es un número.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; outside %3 to %4.</source>
        <translation>%1 tiene en «%2» un valor fuera del intervalo de %3 a %4.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no whole number.</source>
        <translation>%1 tiene en «%2» un valor que no es un número entero.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is not a text.</source>
        <translation>%1 tiene en «%2» un valor que no es un texto.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no name of at most %3 characters.</source>
        <translation>%1 tiene en «%2» un valor que no es un nombre de %3 caracteres como máximo.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is neither true nor false.</source>
        <translation>%1 tiene en «%2» un valor que no es ni true ni false.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no date from 1900 to 9999.</source>
        <translation>%1 tiene en «%2» un valor que no es una fecha de 1900 a 9999.</translation>
    </message>
    <message>
        <source>%1 is no JSON object.</source>
        <translation>%1 no es un objeto JSON.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is no list of %3 to %4.</source>
        <translation>%1 tiene en «%2» un valor que no es una lista de %3 a %4 elementos.</translation>
    </message>
    <message>
        <source>%1 has a &quot;%2&quot; that is none of %3.</source>
        <translation>%1 tiene en «%2» un valor que no es ninguno de %3.</translation>
    </message>
    <message>
        <source>It is damaged or cut short (%1 at byte %2).</source>
        <translation>Está dañado o incompleto (%1 en el byte %2).</translation>
    </message>
    <message>
        <source>It has the key &quot;%1&quot; twice in one object (at byte %2).</source>
        <translation>Contiene dos veces «%1» en un mismo objeto (en el byte %2).</translation>
    </message>
    <message>
        <source>It has no version this program knows.</source>
        <translation>Este programa no conoce su versión.</translation>
    </message>
    <message>
        <source>It was written by a newer version of the program (file version %1; this one reads version %2).</source>
        <translation>Lo escribió una versión más reciente del programa (versión del archivo %1; esta lee la versión %2).</translation>
    </message>
</context>
<context>
    <name>EAprError</name>
    <message>
        <source>No APR: the points and fees take the whole loan, so nothing is financed.</source>
        <translation>Sin APR según la ley de EE. UU. (Reg. Z): los puntos y comisiones absorben todo el préstamo, no se financia nada.</translation>
    </message>
    <message>
        <source>No APR: the payments come to less than the amount financed.</source>
        <translation>Sin APR según la ley de EE. UU. (Reg. Z): las cuotas suman menos que el importe financiado.</translation>
    </message>
    <message>
        <source>No APR: the rate would be beyond any a loan can have.</source>
        <translation>Sin APR según la ley de EE. UU. (Reg. Z): el tipo superaría cualquiera que pueda tener un préstamo.</translation>
    </message>
</context>
<context>
    <name>EAprcError</name>
    <message>
        <source>No APRC: the points and fees take the whole loan, so nothing is lent.</source>
        <translation>Sin TAE: los puntos y comisiones absorben todo el préstamo, no se presta nada.</translation>
    </message>
    <message>
        <source>No APRC: the payments come to less than the credit drawn.</source>
        <translation>Sin TAE: las cuotas suman menos que el crédito dispuesto.</translation>
    </message>
    <message>
        <source>No APRC: the rate would be beyond any a loan can have.</source>
        <translation>Sin TAE: el tipo superaría cualquiera que pueda tener un préstamo.</translation>
    </message>
</context>
<context>
    <name>EConvertError</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un número de coma flotante válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos; no es un número entero válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>&apos;%1&apos; no es una fecha válida</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation>Datos de fecha no válidos</translation>
    </message>
</context>
<context>
    <name>EMathError</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División por cero en coma flotante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Floating point underflow</source>
        <translation>Subdesbordamiento de coma flotante</translation>
    </message>
</context>
<context>
    <name>EPayoffQuote</name>
    <message>
        <source>The loan starts on %1: a payoff can be quoted from that day on.</source>
        <translation>El préstamo empieza el %1: el importe de cancelación se calcula desde ese día.</translation>
    </message>
    <message>
        <source>The loan is paid off on %1: a payoff can be quoted up to that day.</source>
        <translation>El préstamo queda pagado el %1: el importe de cancelación se calcula hasta ese día.</translation>
    </message>
</context>
<context>
    <name>EScheduleError</name>
    <message>
        <source>every month</source>
        <translation>al mes</translation>
    </message>
    <message>
        <source>every week</source>
        <translation>a la semana</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>cada dos semanas</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>dos veces al mes</translation>
    </message>
    <message>
        <source>every quarter</source>
        <translation>al trimestre</translation>
    </message>
    <message>
        <source>every year</source>
        <translation>al año</translation>
    </message>
    <message>
        <source>A schedule needs a loan amount above %1.</source>
        <translation>El importe del préstamo debe ser superior a %1.</translation>
    </message>
    <message>
        <source>A schedule needs an interest rate from %1 to %2 %.</source>
        <translation>El tipo de interés debe estar entre el %1 y el %2 %.</translation>
    </message>
    <message>
        <source>An extra payment cannot be negative.</source>
        <translation>Una amortización anticipada no puede ser negativa.</translation>
    </message>
    <message>
        <source>The amounts are too large for a schedule.</source>
        <translation>Los importes son demasiado grandes para un cuadro de amortización.</translation>
    </message>
    <message>
        <source>The monthly payment of %1 does not cover the first month&apos;s interest of %2: the loan would never be paid off.</source>
        <translation>La cuota mensual de %1 no cubre los intereses del primer mes, %2: el préstamo nunca terminaría de pagarse.</translation>
    </message>
    <message>
        <source>A payment of %1 %2 does not cover the first period&apos;s interest of %3: the loan would never be paid off.</source>
        <translation>Una cuota de %1 %2 no cubre los intereses del primer periodo, %3: el préstamo nunca terminaría de pagarse.</translation>
    </message>
    <message>
        <source>The loan is too small for a monthly payment of at least %1.</source>
        <translation>El préstamo es demasiado pequeño para una cuota mensual de al menos %1.</translation>
    </message>
    <message>
        <source>A schedule runs from %1 to %2 months; this loan would take %3.</source>
        <translation>El plazo debe estar entre %1 y %2 meses; este préstamo duraría %3.</translation>
    </message>
    <message>
        <source>no months at all</source>
        <translation>cero meses</translation>
    </message>
    <message numerus="yes">
        <source>%1 month(s)</source>
        <translation>
            <numerusform>%1 mes</numerusform>
            <numerusform>%1 meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The interest-only months must end before the term does: the term has %1 month(s).</source>
        <translation>
            <numerusform>La carencia de capital debe terminar antes que el plazo: el plazo tiene %1 mes.</numerusform>
            <numerusform>La carencia de capital debe terminar antes que el plazo: el plazo tiene %1 meses.</numerusform>
        </translation>
    </message>
    <message>
        <source>A balloon payment runs from %1 to the loan amount of %2.</source>
        <translation>La cuota final (globo) debe estar entre %1 y el importe del préstamo, %2.</translation>
    </message>
    <message>
        <source>The amortization period runs from the term of %1 months to %2 months.</source>
        <translation>El periodo de amortización debe estar entre el plazo, %1 meses, y %2 meses.</translation>
    </message>
    <message>
        <source>Give either a balloon amount or an amortization period longer than the term, not both.</source>
        <translation>Indique una cuota final (globo) o un periodo de amortización más largo que el plazo, no ambos.</translation>
    </message>
    <message>
        <source>The first payment cannot fall before the loan&apos;s date.</source>
        <translation>La primera cuota no puede vencer antes de la fecha del préstamo.</translation>
    </message>
    <message>
        <source>Interest-only months need payments at the end of each period, when the interest is due.</source>
        <translation>La carencia de capital exige cuotas al final de cada periodo, cuando vencen los intereses.</translation>
    </message>
    <message>
        <source>the change to %1 from %2</source>
        <translation>el cambio al %1 desde el %2</translation>
    </message>
    <message>
        <source>the change to %1 from payment %2</source>
        <translation>el cambio al %1 desde la cuota %2</translation>
    </message>
    <message>
        <source>%1: a rate runs from %2 to %3 %, from the second payment on.</source>
        <translation>%1: un tipo debe estar entre %2 y %3 % y aplicarse desde la segunda cuota.</translation>
    </message>
    <message>
        <source>%1 comes after the loan&apos;s last payment.</source>
        <translation>%1 llega después de la última cuota del préstamo.</translation>
    </message>
    <message>
        <source>%1 falls on a payment that another change of the rate has.</source>
        <translation>%1 cae en una cuota que ya tiene otro cambio de tipo.</translation>
    </message>
    <message>
        <source>With %1, the payment of %2 kept does not cover the interest of %3: the loan would never be paid off.</source>
        <translation>Con %1, la cuota mantenida de %2 no cubre los intereses de %3: el préstamo nunca se pagaría.</translation>
    </message>
    <message>
        <source>With %1, the payment kept would take more than %2 payments.</source>
        <translation>Con %1, la cuota mantenida necesitaría más de %2 cuotas.</translation>
    </message>
</context>
<context>
    <name>FileSave</name>
    <message>
        <source>The disk is full</source>
        <translation>El disco está lleno</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
    <message>
        <source>The disk is read-only</source>
        <translation>El disco está protegido contra escritura</translation>
    </message>
    <message>
        <source>The folder does not exist</source>
        <translation>La carpeta no existe</translation>
    </message>
    <message>
        <source>A folder has that name</source>
        <translation>Ya existe una carpeta con ese nombre</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be saved: %2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic number %2.</source>
        <translation>El archivo de ayuda «%1» no tiene el tema número %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo de ayuda «%1»: %2.</translation>
    </message>
    <message>
        <source>no help file is set</source>
        <translation>no hay ningún archivo de ayuda definido</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; holds no help topics.</source>
        <translation>El archivo de ayuda «%1» no contiene ningún tema.</translation>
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
        <translation>No es un archivo de préstamo.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>The extras section</source>
        <translation>La sección de amortizaciones anticipadas</translation>
    </message>
    <message>
        <source>One-off extra %1</source>
        <translation>La amortización anticipada puntual %1</translation>
    </message>
    <message>
        <source>%1 has neither a &quot;date&quot; nor a &quot;payment&quot;, or both.</source>
        <translation>%1 no tiene ni fecha ni número de cuota, o tiene ambos.</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>El archivo %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a loan. It is far too large for a loan file.</source>
        <translation>El archivo %1 no se puede abrir como préstamo. Es demasiado grande para un archivo de préstamo.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as a loan. %2</source>
        <translation>El archivo %1 no se puede abrir como préstamo. %2</translation>
    </message>
    <message>
        <source>%1 has a &quot;rateChangeRule&quot; that is none of &quot;%2&quot;, &quot;%3&quot;.</source>
        <translation>%1 tiene en «rateChangeRule» un valor que no es ninguno de «%2», «%3».</translation>
    </message>
    <message>
        <source>Rate change %1</source>
        <translation>Cambio de tipo %1</translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>Offer</name>
    <message>
        <source>The points must be from 0 to 100 % of the loan.</source>
        <translation>Los puntos deben estar entre el 0 y el 100 % del préstamo.</translation>
    </message>
    <message>
        <source>A fee cannot be negative.</source>
        <translation>Una comisión no puede ser negativa.</translation>
    </message>
    <message>
        <source>A fee is too large for a loan.</source>
        <translation>Una comisión es demasiado alta para un préstamo.</translation>
    </message>
    <message>
        <source>The offer needs the loan&apos;s date and the first payment&apos;s date.</source>
        <translation>La oferta debe indicar la fecha del préstamo y la de la primera cuota.</translation>
    </message>
    <message>
        <source>The first payment cannot come before the loan&apos;s date.</source>
        <translation>La primera cuota no puede ser anterior a la fecha del préstamo.</translation>
    </message>
    <message>
        <source>The years at the fixed rate must end before the term does.</source>
        <translation>Los años a tipo fijo deben terminar antes de que acabe el plazo.</translation>
    </message>
</context>
<context>
    <name>OffersComparison</name>
    <message>
        <source>Offer %1</source>
        <translation>Oferta %1</translation>
    </message>
    <message>
        <source>Loan amount</source>
        <translation>Importe del préstamo</translation>
    </message>
    <message>
        <source>Note rate</source>
        <translation>Tipo nominal</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Plazo</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Periodicidad</translation>
    </message>
    <message>
        <source>Compounding</source>
        <translation>Capitalización</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Paid at closing</source>
        <translation>Pagado a la firma</translation>
    </message>
    <message>
        <source>Loan with financed fees</source>
        <translation>Préstamo con comisiones financiadas</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>APR</source>
        <translation>APR según la ley de EE. UU. (Reg. Z)</translation>
    </message>
    <message>
        <source>APRC</source>
        <translation>TAE</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Amount financed</source>
        <translation>Importe financiado</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coste financiero</translation>
    </message>
    <message>
        <source>Total of payments</source>
        <translation>Total de las cuotas</translation>
    </message>
    <message>
        <source>Total interest</source>
        <translation>Intereses totales</translation>
    </message>
    <message>
        <source>Cost after %1</source>
        <translation>Coste tras %1</translation>
    </message>
    <message>
        <source>Cheapest after %1</source>
        <translation>La más barata tras %1</translation>
    </message>
    <message>
        <source>Cheapest</source>
        <translation>La más barata</translation>
    </message>
    <message>
        <source>Lowest APR</source>
        <translation>APR según la ley de EE. UU. (Reg. Z) más baja</translation>
    </message>
    <message>
        <source>Lowest APRC</source>
        <translation>TAE más baja</translation>
    </message>
    <message>
        <source>%1 catches up with %2 in month %3 (after %4) and costs less from then on.</source>
        <translation>%1 alcanza a %2 en el mes %3 (tras %4) y cuesta menos a partir de entonces.</translation>
    </message>
    <message>
        <source>%1 never costs less than %2.</source>
        <translation>%1 nunca cuesta menos que %2.</translation>
    </message>
    <message>
        <source>%1 and %2 cost the same.</source>
        <translation>%1 y %2 cuestan lo mismo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln año</numerusform>
            <numerusform>%Ln años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln mes</numerusform>
            <numerusform>%Ln meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <translation>
            <numerusform>%Ln mes</numerusform>
            <numerusform>%Ln meses</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate fixed for</source>
        <translation>Tipo fijo durante</translation>
    </message>
    <message>
        <source>the whole term</source>
        <translation>todo el plazo</translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <comment>a rate fixed for</comment>
        <translation>
            <numerusform>%Ln año</numerusform>
            <numerusform>%Ln años</numerusform>
        </translation>
    </message>
    <message>
        <source>Rate after the fixed years</source>
        <translation>Tipo tras los años fijos</translation>
    </message>
    <message>
        <source>Payment after the fixed years</source>
        <translation>Cuota tras los años fijos</translation>
    </message>
</context>
<context>
    <name>OffersDocument</name>
    <message>
        <source>%1 has its first payment before the loan&apos;s date.</source>
        <translation>%1 tiene su primera cuota antes de la fecha del préstamo.</translation>
    </message>
    <message>
        <source>%1, fee %2,</source>
        <translation>%1, comisión %2,</translation>
    </message>
    <message>
        <source>It is no file of offers.</source>
        <translation>No es un archivo de ofertas.</translation>
    </message>
    <message>
        <source>The file</source>
        <translation>El archivo</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>La oferta %1</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2.</source>
        <translation>El archivo %1 no se puede leer: %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as offers. It is far too large for a file of offers.</source>
        <translation>El archivo %1 no se puede abrir como ofertas. Es demasiado grande para un archivo de ofertas.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened as offers. %2</source>
        <translation>El archivo %1 no se puede abrir como ofertas. %2</translation>
    </message>
    <message>
        <source>%1 has its rate fixed for as long as its term or longer.</source>
        <translation>%1 tiene un tipo fijo durante todo su plazo o más.</translation>
    </message>
</context>
<context>
    <name>PrinterSetup</name>
    <message>
        <source>Print Setup</source>
        <translation>Configurar impresión</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ReportProgress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ScheduleChoices</name>
    <message>
        <source>Monthly (12 a year)</source>
        <translation>Mensuales (12 al año)</translation>
    </message>
    <message>
        <source>Every two weeks (26 a year)</source>
        <translation>Cada dos semanas (26 al año)</translation>
    </message>
    <message>
        <source>Weekly (52 a year)</source>
        <translation>Semanales (52 al año)</translation>
    </message>
    <message>
        <source>Twice a month (24 a year)</source>
        <translation>Dos veces al mes (24 al año)</translation>
    </message>
    <message>
        <source>Quarterly (4 a year)</source>
        <translation>Trimestrales (4 al año)</translation>
    </message>
    <message>
        <source>Yearly (1 a year)</source>
        <translation>Anuales (1 al año)</translation>
    </message>
    <message>
        <source>Accelerated every two weeks (half the monthly payment)</source>
        <translation>Aceleradas cada dos semanas (½ cuota mensual)</translation>
    </message>
    <message>
        <source>Accelerated weekly (a quarter of the monthly payment)</source>
        <translation>Aceleradas semanales (¼ cuota mensual)</translation>
    </message>
    <message>
        <source>With each payment (US loans)</source>
        <translation>Con cada cuota (EE. UU.)</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Semi-annually (Canadian mortgages)</source>
        <translation>Semestral (hipotecas canadienses)</translation>
    </message>
    <message>
        <source>Annually</source>
        <translation>Anual</translation>
    </message>
    <message>
        <source>At the end of each period</source>
        <translation>Al final de cada periodo</translation>
    </message>
    <message>
        <source>At the start, from the loan&apos;s date (as leases pay)</source>
        <translation>Al principio, desde el préstamo (leasing)</translation>
    </message>
    <message>
        <source>a month</source>
        <translation>al mes</translation>
    </message>
    <message>
        <source>a week</source>
        <translation>a la semana</translation>
    </message>
    <message>
        <source>every two weeks</source>
        <translation>cada dos semanas</translation>
    </message>
    <message>
        <source>twice a month</source>
        <translation>dos veces al mes</translation>
    </message>
    <message>
        <source>a quarter</source>
        <translation>al trimestre</translation>
    </message>
    <message>
        <source>a year</source>
        <translation>al año</translation>
    </message>
</context>
<context>
    <name>SpreadTable</name>
    <message>
        <source>A term of less than one month has no payments.</source>
        <translation>Un plazo de menos de un mes no tiene cuotas.</translation>
    </message>
    <message>
        <source>A loan amount of %1 or less has nothing to repay.</source>
        <translation>Con un importe del préstamo de %1 o menos no hay nada que devolver.</translation>
    </message>
    <message>
        <source>A monthly payment of %1 or less never pays a loan off.</source>
        <translation>Una cuota mensual de %1 o menos nunca termina de pagar un préstamo.</translation>
    </message>
    <message>
        <source> Loan / Rate</source>
        <translation> Importe / Tipo</translation>
    </message>
    <message>
        <source> Pmt / Rate</source>
        <translation> Cuota / Tipo</translation>
    </message>
    <message>
        <source> Loan / Pmt</source>
        <translation> Importe / Cuota</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Brannoway Software creates award-winning financial calculators for consumers, professionals and corporations in the banking, real estate, mortgage and financial services industries.</source>
        <translation>Brannoway Software crea calculadoras financieras premiadas para particulares, profesionales y empresas de la banca, el sector inmobiliario, la hipoteca y los servicios financieros.</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Visit Brannoway&apos; website at:</source>
        <translation>Visite el sitio de Brannoway:</translation>
    </message>
    <message>
        <source> Click to visit Brannoway Software&apos;s website ...</source>
        <translation> Haga clic para visitar el sitio de Brannoway Software ...</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
    <message>
        <source> Close About ...</source>
        <translation> Cerrar Acerca de ...</translation>
    </message>
</context>
<context>
    <name>TCustomNumEdit</name>
    <message>
        <source>Value must be between %1 and %2</source>
        <translation>El valor debe estar entre %1 y %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>&apos;%1&apos; no es un número de coma flotante válido</translation>
    </message>
    <message>
        <source>Enter the amount as %1</source>
        <translation>Escriba el importe como %1</translation>
    </message>
    <message>
        <source>Enter the number as %1</source>
        <translation>Escriba el número como %1</translation>
    </message>
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Escriba las primeras letras de la palabra que busca:</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>A&amp;delante</translation>
    </message>
    <message>
        <source>Back to the topic shown before (Alt+Left)</source>
        <translation>Volver al tema anterior (Alt+Izquierda)</translation>
    </message>
    <message>
        <source>Forward to the topic shown next (Alt+Right)</source>
        <translation>Ir al tema siguiente (Alt+Derecha)</translation>
    </message>
    <message>
        <source>%1 Help - %2</source>
        <translation>Ayuda de %1 - %2</translation>
    </message>
</context>
<context>
    <name>THttpCli</name>
    <message>
        <source>Host not found</source>
        <translation>No se encontró el servidor</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Connection closed by the server</source>
        <translation>El servidor cerró la conexión</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de conexión</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Conexión interrumpida a petición</translation>
    </message>
    <message>
        <source>Secure connection failed</source>
        <translation>Falló la conexión segura</translation>
    </message>
    <message>
        <source>Proxy connection refused</source>
        <translation>Conexión con el proxy rechazada</translation>
    </message>
    <message>
        <source>Proxy connection closed</source>
        <translation>Conexión con el proxy cerrada</translation>
    </message>
    <message>
        <source>Proxy host not found</source>
        <translation>No se encontró el proxy</translation>
    </message>
    <message>
        <source>Proxy timed out</source>
        <translation>Se agotó el tiempo del proxy</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>El componente HTTP está ocupado</translation>
    </message>
    <message>
        <source>Invalid address</source>
        <translation>Dirección no válida</translation>
    </message>
    <message>
        <source>Reply too large</source>
        <translation>Respuesta demasiado grande</translation>
    </message>
    <message>
        <source>Redirection to an address that is not http or https</source>
        <translation>Redirección a una dirección que no es http ni https</translation>
    </message>
    <message>
        <source>Redirection from https to http</source>
        <translation>Redirección de https a http</translation>
    </message>
    <message>
        <source>Redirection loop</source>
        <translation>Bucle de redirección</translation>
    </message>
    <message>
        <source>Too many redirections</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
</context>
<context>
    <name>TOfferPanel</name>
    <message>
        <source>Fee</source>
        <translation>Comisión</translation>
    </message>
    <message>
        <source>Financed</source>
        <translation>Financiada</translation>
    </message>
    <message>
        <source>Finance charge</source>
        <translation>Coste financiero</translation>
    </message>
    <message>
        <source>Add Fee</source>
        <translation>Añadir comisión</translation>
    </message>
    <message>
        <source>Remove Fee</source>
        <translation>Quitar comisión</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Loan amount:</source>
        <translation>Importe del préstamo:</translation>
    </message>
    <message>
        <source>Note rate (%):</source>
        <translation>Tipo nominal (%):</translation>
    </message>
    <message>
        <source>Term (months):</source>
        <translation>Plazo (meses):</translation>
    </message>
    <message>
        <source>Payments:</source>
        <translation>Cuotas:</translation>
    </message>
    <message>
        <source>Compounding:</source>
        <translation>Capitalización:</translation>
    </message>
    <message>
        <source>Points (%):</source>
        <translation>Puntos (%):</translation>
    </message>
    <message>
        <source>Loan date:</source>
        <translation>Fecha del préstamo:</translation>
    </message>
    <message>
        <source>First payment:</source>
        <translation>Primera cuota:</translation>
    </message>
    <message>
        <source>Fee:</source>
        <translation>Comisión:</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Importe:</translation>
    </message>
    <message>
        <source>Offer %1</source>
        <translation>Oferta %1</translation>
    </message>
    <message>
        <source>Offer %1 %2</source>
        <comment>an offer&apos;s box, by its number and what it holds</comment>
        <translation>Oferta %1: %2</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>loan amount</source>
        <translation>importe del préstamo</translation>
    </message>
    <message>
        <source>note rate in percent</source>
        <translation>tipo nominal en porcentaje</translation>
    </message>
    <message>
        <source>term in months</source>
        <translation>plazo en meses</translation>
    </message>
    <message>
        <source>payments</source>
        <translation>cuotas</translation>
    </message>
    <message>
        <source>compounding</source>
        <translation>capitalización</translation>
    </message>
    <message>
        <source>points in percent of the loan</source>
        <translation>puntos en porcentaje del préstamo</translation>
    </message>
    <message>
        <source>loan date</source>
        <translation>fecha del préstamo</translation>
    </message>
    <message>
        <source>first payment date</source>
        <translation>fecha de la primera cuota</translation>
    </message>
    <message>
        <source>fee name</source>
        <translation>nombre de la comisión</translation>
    </message>
    <message>
        <source>fee amount</source>
        <translation>importe de la comisión</translation>
    </message>
    <message>
        <source>fee financed, added to the loan</source>
        <translation>comisión financiada, sumada al préstamo</translation>
    </message>
    <message>
        <source>fee is a finance charge</source>
        <translation>la comisión forma parte del coste financiero</translation>
    </message>
    <message>
        <source>add fee</source>
        <translation>añadir comisión</translation>
    </message>
    <message>
        <source>fees</source>
        <translation>comisiones</translation>
    </message>
    <message>
        <source>remove fee</source>
        <translation>quitar comisión</translation>
    </message>
    <message>
        <source>problem</source>
        <translation>problema</translation>
    </message>
    <message>
        <source>Enter the amount of the fee.</source>
        <translation>Introduzca el importe de la comisión.</translation>
    </message>
    <message>
        <source>An offer takes at most %1 fees.</source>
        <translation>Una oferta admite como máximo %1 comisiones.</translation>
    </message>
    <message>
        <source>Fee %1</source>
        <translation>Comisión %1</translation>
    </message>
    <message>
        <source>added to the loan</source>
        <translation>sumada al préstamo</translation>
    </message>
    <message>
        <source>paid at closing</source>
        <translation>pagada a la firma</translation>
    </message>
    <message>
        <source>finance charge</source>
        <translation>coste financiero</translation>
    </message>
    <message>
        <source>no finance charge</source>
        <translation>sin coste financiero</translation>
    </message>
    <message>
        <source>Fixed for (years):</source>
        <translation>Fijo durante (años):</translation>
    </message>
    <message>
        <source>Rate after (%):</source>
        <translation>Tipo después (%):</translation>
    </message>
    <message>
        <source>years the note rate is fixed, 0 for the whole term</source>
        <translation>años a tipo nominal fijo, 0 para todo el plazo</translation>
    </message>
    <message>
        <source>rate in percent after the fixed years</source>
        <translation>tipo en porcentaje tras los años fijos</translation>
    </message>
</context>
<context>
    <name>TOffersChart</name>
    <message>
        <source>Cost of each offer over time</source>
        <translation>Coste de cada oferta a lo largo del tiempo</translation>
    </message>
    <message>
        <source>%1 catches up in month %2</source>
        <translation>%1 alcanza en el mes %2</translation>
    </message>
    <message>
        <source>No offer to draw</source>
        <translation>No hay ninguna oferta que dibujar</translation>
    </message>
    <message>
        <source>years</source>
        <translation>años</translation>
    </message>
    <message>
        <source>month %1</source>
        <translation>mes %1</translation>
    </message>
    <message>
        <source>the rate of %1 changes in month %2</source>
        <translation>el tipo de %1 cambia en el mes %2</translation>
    </message>
</context>
<context>
    <name>TPayoffPanel</name>
    <message>
        <source>a date</source>
        <translation>una fecha</translation>
    </message>
    <message>
        <source>a number of payments</source>
        <translation>un número de cuotas</translation>
    </message>
    <message>
        <source>Paid off by</source>
        <translation>Pagado como tarde el</translation>
    </message>
    <message>
        <source>Paid off within payments</source>
        <translation>Pagado en como mucho tantas cuotas</translation>
    </message>
    <message>
        <source>The number of payments must be between 1 and %1.</source>
        <translation>El número de cuotas debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>Find Extra</source>
        <translation>Buscar amortización</translation>
    </message>
    <message>
        <source>Apply Extra</source>
        <translation>Aplicar amortización</translation>
    </message>
    <message>
        <source>Pay off by:</source>
        <translation>Pagado para:</translation>
    </message>
    <message>
        <source>Payoff &amp;quote on:</source>
        <translation>Importe de cancelación el:</translation>
    </message>
    <message>
        <source>An extra of %1 with each payment pays the loan off with payment %2 on %3 and saves %4 of interest; a cent less would not.</source>
        <translation>Una amortización anticipada de %1 con cada cuota paga el préstamo con la cuota %2 el %3 y ahorra %4 de intereses; un céntimo menos no bastaría.</translation>
    </message>
    <message>
        <source>The loan is paid off by then without an extra with each payment: with payment %1 on %2.</source>
        <translation>El préstamo queda pagado para entonces sin amortización anticipada con cada cuota: con la cuota %1 el %2.</translation>
    </message>
    <message>
        <source>No extra with each payment below the loan&apos;s balance pays it off by then.</source>
        <translation>Ninguna amortización anticipada con cada cuota inferior al saldo pendiente paga el préstamo para entonces.</translation>
    </message>
    <message>
        <source>the balance of %1 after payment %2 on %3</source>
        <translation>el saldo pendiente de %1 tras la cuota %2 del %3</translation>
    </message>
    <message>
        <source>the loan of %1 from %2</source>
        <translation>el préstamo de %1 desde el %2</translation>
    </message>
    <message numerus="yes">
        <source>Settled on %1: %2, %3 and %4 of interest for %Ln day(s) since, %5 a day.</source>
        <translation>
            <numerusform>Cancelado el %1: %2, %3 y %4 de intereses por %Ln día desde entonces, %5 al día.</numerusform>
            <numerusform>Cancelado el %1: %2, %3 y %4 de intereses por %Ln días desde entonces, %5 al día.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TQROffers</name>
    <message>
        <source>Loan Offers</source>
        <translation>Ofertas de préstamo</translation>
    </message>
    <message>
        <source>Loan Offers Compared</source>
        <translation>Comparación de ofertas de préstamo</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Each offer&apos;s cost if the loan ends after %1: everything paid by then, points and fees included, and the balance owing then.</source>
        <translation>Coste de cada oferta si el préstamo termina tras %1: todo lo pagado hasta entonces, puntos y comisiones incluidos, y el saldo pendiente en ese momento.</translation>
    </message>
</context>
<context>
    <name>TQRPaymentChart</name>
    <message>
        <source>of Results</source>
        <translation>de resultados</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>NOTA:  Aunque se ha procurado que estos cálculos sean exactos, NO HAY GARANTÍA, expresa ni implícita, de su exactitud</translation>
    </message>
    <message>
        <source>applicability of this information to your particular financial situation.  Please consult your own qualified advisor before making financial decisions.</source>
        <translation>o su aplicación a su situación financiera.  Consulte a su propio asesor antes de tomar decisiones financieras.</translation>
    </message>
    <message>
        <source>Chart of Monthly Payments</source>
        <translation>Tabla de cuotas mensuales</translation>
    </message>
    <message>
        <source>Chart of Loan Amounts</source>
        <translation>Tabla de importes del préstamo</translation>
    </message>
    <message>
        <source>Chart of Interest Rates</source>
        <translation>Tabla de tipos de interés</translation>
    </message>
    <message>
        <source>Chart of Terms in Months</source>
        <translation>Tabla de plazos en meses</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 meses</translation>
    </message>
    <message>
        <source>Loan Amounts incremented by %1</source>
        <translation>Importes del préstamo en incrementos de %1</translation>
    </message>
    <message>
        <source>Interest Rates incremented by %1</source>
        <translation>Tipos de interés en incrementos de %1</translation>
    </message>
    <message>
        <source>Payment Amounts incremented by %1</source>
        <translation>Cuotas mensuales en incrementos de %1</translation>
    </message>
    <message>
        <source>Loan Amount:</source>
        <translation>Importe del préstamo:</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Tipo de interés:</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Plazo:</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Cuota mensual:</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Preparando la página</translation>
    </message>
</context>
<context>
    <name>TQRSchedule</name>
    <message>
        <source>%1 and %2</source>
        <comment>the last two parts of a span of time</comment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>Amortization: %1</source>
        <translation>Amortización: %1</translation>
    </message>
    <message>
        <source>Interest only: %1</source>
        <translation>Carencia de capital: %1</translation>
    </message>
    <message>
        <source>Total of payments: %1    Total interest: %2</source>
        <translation>Total de cuotas: %1    Total de intereses: %2</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1</source>
        <translation>Cuota final (globo) con la última cuota: %1</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1</source>
        <translation>Cuota final (globo) al final del plazo: %1</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1 (the last payment of %2 is %3 more than the balloon)</source>
        <translation>Cuota final (globo) al final del plazo: %1 (la última cuota, de %2, supera en %3 a la cuota final)</translation>
    </message>
    <message>
        <source>Balloon at the end of the term: %1 (the last payment of %2 is %3 less than the balloon)</source>
        <translation>Cuota final (globo) al final del plazo: %1 (la última cuota, de %2, es %3 menor que la cuota final)</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1 (the last payment of %2 is %3 more than the level payment and the balloon)</source>
        <translation>Cuota final (globo) con la última cuota: %1 (la última cuota, de %2, supera en %3 a la cuota constante más la cuota final)</translation>
    </message>
    <message>
        <source>Balloon with the last payment: %1 (the last payment of %2 is %3 less than the level payment and the balloon)</source>
        <translation>Cuota final (globo) con la última cuota: %1 (la última cuota, de %2, es %3 menor que la cuota constante más la cuota final)</translation>
    </message>
    <message>
        <source>The interest from %1 to %2, before the first payment, is added to the loan: %3</source>
        <translation>Los intereses del %1 al %2, antes de la primera cuota, se suman al préstamo: %3</translation>
    </message>
    <message>
        <source>First payment: %1    Paid off: %2, after %3</source>
        <translation>Primera cuota: %1    Liquidado: %2, tras %3</translation>
    </message>
    <message>
        <source>Periodic rate: %1 %2    Effective annual rate: %3    Compounding: %4</source>
        <translation>Tipo periódico: %1 %2    Tipo compuesto anual: %3    Capitalización: %4</translation>
    </message>
    <message>
        <source>%1 the monthly payment of %2 %3</source>
        <translation>%1 la cuota mensual de %2 %3</translation>
    </message>
    <message>
        <source>Half</source>
        <translation>La mitad de</translation>
    </message>
    <message>
        <source>A quarter of</source>
        <translation>Un cuarto de</translation>
    </message>
    <message>
        <source>: paid off after %1 of the term&apos;s %2 payments</source>
        <translation>: liquidado tras %1 de las %2 cuotas del plazo</translation>
    </message>
    <message>
        <source>The level payment of %1 at this rate: the true payment %2, not %3/%4 of the monthly one.</source>
        <translation>Cuota constante pagada %2, calculada a este tipo para %1, y no %3/%4 de la cuota mensual.</translation>
    </message>
    <message>
        <source>%1 less interest</source>
        <translation>%1 menos en intereses</translation>
    </message>
    <message>
        <source>%1 more interest</source>
        <translation>%1 más en intereses</translation>
    </message>
    <message>
        <source>Against monthly payments: %1, paid off on the same day.</source>
        <translation>Frente a cuotas mensuales: %1, liquidado el mismo día.</translation>
    </message>
    <message>
        <source>paid off %1 sooner</source>
        <translation>liquidado %1 antes</translation>
    </message>
    <message>
        <source>paid off %1 later</source>
        <translation>liquidado %1 después</translation>
    </message>
    <message>
        <source>Against monthly payments: %1, %2 (%3 instead of %4).</source>
        <translation>Frente a cuotas mensuales: %1, %2 (%3 en vez de %4).</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>%1 in month %2</source>
        <translation>%1 en el mes %2</translation>
    </message>
    <message>
        <source>%1 with payment %2</source>
        <translation>%1 con la cuota %2</translation>
    </message>
    <message>
        <source>%1 a month from month %2</source>
        <translation>%1 al mes desde el mes %2</translation>
    </message>
    <message>
        <source>%1 with each payment from payment %2</source>
        <translation>%1 con cada cuota desde la cuota %2</translation>
    </message>
    <message>
        <source>%1 every year in %2</source>
        <translation>%1 cada año en %2</translation>
    </message>
    <message>
        <source>Extra payments: none</source>
        <translation>Amortizaciones anticipadas: ninguna</translation>
    </message>
    <message>
        <source>Extra payments: %1</source>
        <translation>Amortizaciones anticipadas: %1</translation>
    </message>
    <message>
        <source>The extras save %1 and %2 of interest against the plain schedule.</source>
        <translation>Las amortizaciones anticipadas ahorran %1 y %2 de intereses frente al cuadro sin ellas.</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Página %1</translation>
    </message>
    <message>
        <source>Amortization Schedule: %1</source>
        <translation>Cuadro de amortización: %1</translation>
    </message>
    <message>
        <source>%1 at %2 over %3, %4 %5</source>
        <translation>%1 al %2 a %3, %4 %5</translation>
    </message>
    <message>
        <source>Loan Amount: %1    Interest Rate: %2    %3    Term: %4    Payment: %5</source>
        <translation>Importe del préstamo: %1    Tipo de interés: %2    %3    Plazo: %4    Cuota: %5</translation>
    </message>
    <message>
        <source>APR: %1</source>
        <translation>APR según la ley de EE. UU. (Reg. Z): %1</translation>
    </message>
    <message>
        <source>APRC: %1</source>
        <translation>TAE: %1</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>a payment and how often it falls due</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <translation>
            <numerusform>%Ln mes</numerusform>
            <numerusform>%Ln meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln month(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln mes</numerusform>
            <numerusform>%Ln meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln payment(s)</source>
        <comment>after</comment>
        <translation>
            <numerusform>%Ln cuota</numerusform>
            <numerusform>%Ln cuotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln payment(s)</source>
        <translation>
            <numerusform>%Ln cuota</numerusform>
            <numerusform>%Ln cuotas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln year(s)</source>
        <translation>
            <numerusform>%Ln año</numerusform>
            <numerusform>%Ln años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln day(s)</source>
        <translation>
            <numerusform>%Ln día</numerusform>
            <numerusform>%Ln días</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 from month %2, %3</source>
        <translation>%1 desde el mes %2, %3</translation>
    </message>
    <message>
        <source>%1 from payment %2, %3</source>
        <translation>%1 desde la cuota %2, %3</translation>
    </message>
    <message>
        <source>Rate changes, the payment kept at each: %1</source>
        <translation>Cambios de tipo, la cuota mantenida en cada uno: %1</translation>
    </message>
    <message>
        <source>Rate changes, the payment recalculated at each: %1</source>
        <translation>Cambios de tipo, la cuota recalculada en cada uno: %1</translation>
    </message>
</context>
<context>
    <name>TQuickRep</name>
    <message>
        <source>Printed at %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Preparing report %1</source>
        <translation>Preparando el informe %1</translation>
    </message>
    <message>
        <source>A new page could not be started.</source>
        <translation>No se pudo empezar una página nueva.</translation>
    </message>
    <message>
        <source>Printing report %1</source>
        <translation>Imprimiendo el informe %1</translation>
    </message>
    <message>
        <source>The printer could not be opened.</source>
        <translation>No se pudo abrir la impresora.</translation>
    </message>
    <message>
        <source>The printer reported an error.</source>
        <translation>La impresora informó de un error.</translation>
    </message>
    <message>
        <source>The PDF document could not be started.</source>
        <translation>No se pudo crear el documento PDF.</translation>
    </message>
</context>
<context>
    <name>TRateChangesPanel</name>
    <message>
        <source>The value must be between %1 and %2.</source>
        <translation>El valor debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>or from date:</source>
        <translation>o desde la fecha:</translation>
    </message>
    <message>
        <source>Date of the rate change</source>
        <translation>Fecha del cambio de tipo</translation>
    </message>
    <message>
        <source>Add Change</source>
        <translation>Añadir cambio</translation>
    </message>
    <message>
        <source>Rate changes</source>
        <translation>Cambios de tipo</translation>
    </message>
    <message>
        <source>Remove Change</source>
        <translation>Quitar cambio</translation>
    </message>
    <message>
        <source>recalculate the payment over the rest of the term</source>
        <translation>recalcular la cuota sobre el resto del plazo</translation>
    </message>
    <message>
        <source>keep the payment, so the term moves</source>
        <translation>mantener la cuota, el plazo cambia</translation>
    </message>
    <message>
        <source>Fixed rate</source>
        <translation>Tipo fijo</translation>
    </message>
    <message>
        <source>Rate after the fixed years</source>
        <translation>Tipo tras los años fijos</translation>
    </message>
    <message>
        <source>Fill In</source>
        <translation>Rellenar</translation>
    </message>
    <message>
        <source>Fill in the fixed years and the rate after them</source>
        <translation>Rellenar los años fijos y el tipo posterior</translation>
    </message>
    <message>
        <source>Highest rate</source>
        <translation>Tipo más alto</translation>
    </message>
    <message>
        <source>Fill in the rising rates</source>
        <translation>Rellenar los tipos crecientes</translation>
    </message>
    <message>
        <source>to rate (%):</source>
        <translation>al tipo (%):</translation>
    </message>
    <message>
        <source>Rate changes:</source>
        <translation>Cambios de tipo:</translation>
    </message>
    <message>
        <source>At a rate change:</source>
        <translation>En un cambio de tipo:</translation>
    </message>
    <message>
        <source>Fixed for (years):</source>
        <translation>Fijo durante (años):</translation>
    </message>
    <message>
        <source>at (%):</source>
        <translation>al (%):</translation>
    </message>
    <message>
        <source>then (%):</source>
        <translation>luego (%):</translation>
    </message>
    <message>
        <source>Rates ri&amp;se by (points):</source>
        <translation>Los tipos suben (puntos):</translation>
    </message>
    <message>
        <source>every (years):</source>
        <translation>cada (años):</translation>
    </message>
    <message>
        <source>up to (%):</source>
        <translation>hasta (%):</translation>
    </message>
    <message>
        <source>Ad&amp;just the rate from month:</source>
        <translation>El tipo cambia desde el mes:</translation>
    </message>
    <message>
        <source>Ad&amp;just the rate from payment:</source>
        <translation>El tipo cambia desde la cuota:</translation>
    </message>
    <message>
        <source>From %1: %2</source>
        <translation>Desde el %1: %2</translation>
    </message>
    <message>
        <source>From %1 (month %2 on): %3</source>
        <translation>Desde el %1 (desde el mes %2): %3</translation>
    </message>
    <message>
        <source>From %1 (payment %2 on): %3</source>
        <translation>Desde el %1 (desde la cuota %2): %3</translation>
    </message>
    <message>
        <source>From month %1: %2</source>
        <translation>Desde el mes %1: %2</translation>
    </message>
    <message>
        <source>From payment %1: %2</source>
        <translation>Desde la cuota %1: %2</translation>
    </message>
    <message>
        <source>%1 (after the payoff in month %2)</source>
        <translation>%1 (después del pago total en el mes %2)</translation>
    </message>
    <message>
        <source>%1 (after the payoff with payment %2)</source>
        <translation>%1 (después del pago total con la cuota %2)</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is on %1, so no payment comes at a rate from %2.</source>
        <translation>La última cuota del préstamo es el %1, así que ninguna cuota llega a un tipo desde el %2.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is in month %1, so there is no month %2 for a change of the rate.</source>
        <translation>La última cuota del préstamo es en el mes %1, así que no hay mes %2 para un cambio de tipo.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is payment %1, so there is no payment %2 for a change of the rate.</source>
        <translation>La última cuota del préstamo es la cuota %1, así que no hay cuota %2 para un cambio de tipo.</translation>
    </message>
    <message>
        <source>A change of the rate begins with month %1 already.</source>
        <translation>Ya hay un cambio de tipo que empieza en el mes %1.</translation>
    </message>
    <message>
        <source>A change of the rate begins with payment %1 already.</source>
        <translation>Ya hay un cambio de tipo que empieza en la cuota %1.</translation>
    </message>
    <message>
        <source>The payment number must be between 2 and %1.</source>
        <translation>El número de la cuota debe estar entre 2 y %1.</translation>
    </message>
</context>
<context>
    <name>TReadMeWindow</name>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
</context>
<context>
    <name>TScheduleChart</name>
    <message>
        <source>Plain</source>
        <translation>Sin amortizaciones anticipadas</translation>
    </message>
    <message>
        <source>With extras</source>
        <translation>Con amortizaciones anticipadas</translation>
    </message>
    <message>
        <source>Balance by month</source>
        <translation>Saldo pendiente mes a mes</translation>
    </message>
    <message>
        <source>Balance by payment</source>
        <translation>Saldo pendiente cuota a cuota</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Amort. anticipada</translation>
    </message>
    <message>
        <source>Each payment by month</source>
        <translation>Las cuotas mes a mes</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>El detalle de las cuotas</translation>
    </message>
    <message>
        <source>Rate, %1 to %2</source>
        <translation>Tipo, del %1 al %2</translation>
    </message>
</context>
<context>
    <name>TScheduleModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Amort. anticipada</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Interest to date</source>
        <translation>Intereses acumulados</translation>
    </message>
    <message>
        <source>Principal to date</source>
        <translation>Capital acumulado</translation>
    </message>
    <message>
        <source>Int. to date</source>
        <translation>Int. acum.</translation>
    </message>
    <message>
        <source>Prin. to date</source>
        <translation>Cap. acum.</translation>
    </message>
    <message>
        <source>Interest
to date</source>
        <translation>Intereses
acumulados</translation>
    </message>
    <message>
        <source>Principal
to date</source>
        <translation>Capital
acumulado</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>TUpdateDownload</name>
    <message>
        <source>Can not start program.</source>
        <translation>No se puede iniciar el programa.</translation>
    </message>
    <message>
        <source>Current version is %1.<byte value="xd"/>Version %2 is available.<byte value="xd"/></source>
        <translation>La versión actual es la %1.<byte value="xd"/>La versión %2 está disponible.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Downloading ReadMe</source>
        <translation>Descargando el Léame</translation>
    </message>
    <message>
        <source>Downloading Update</source>
        <translation>Descargando la actualización</translation>
    </message>
    <message>
        <source>Error unknown.</source>
        <translation>Error desconocido.</translation>
    </message>
    <message>
        <source>Error: &quot;%1.&quot;</source>
        <translation>Error: «%1.»</translation>
    </message>
    <message>
        <source>Can not create the file %1: %2</source>
        <translation>No se puede crear el archivo %1: %2</translation>
    </message>
    <message>
        <source>The download address names no file</source>
        <translation>La dirección de descarga no indica ningún archivo</translation>
    </message>
    <message>
        <source>The signed size or SHA-256 is not that of a program</source>
        <translation>El tamaño o el SHA-256 firmados no son los de un programa</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Could not retrieve version information from the Internet.<byte value="xd"/></source>
        <translation>No se pudo obtener la información de versión de Internet.<byte value="xd"/></translation>
    </message>
    <message>
        <source>No Update Found</source>
        <translation>No se encontró ninguna actualización</translation>
    </message>
    <message>
        <source>There is no update available.</source>
        <translation>No hay ninguna actualización disponible.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Update Available</source>
        <translation>Actualización disponible</translation>
    </message>
    <message>
        <source>Download the update?</source>
        <translation>¿Descargar la actualización?</translation>
    </message>
    <message>
        <source>Save Update As</source>
        <translation>Guardar la actualización como</translation>
    </message>
    <message>
        <source>Application (*.EXE);;Zipped File (*.ZIP);;All Files (*)</source>
        <translation>Aplicación (*.EXE);;Archivo comprimido (*.ZIP);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Download Error</source>
        <translation>Error de descarga</translation>
    </message>
    <message>
        <source>Error occurred while downloading update.<byte value="xd"/></source>
        <translation>Se produjo un error al descargar la actualización.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Do you want to install the update now?<byte value="xd"/>This will close %1.</source>
        <translation>¿Desea instalar la actualización ahora?<byte value="xd"/>Se cerrará %1.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>¿Desea instalar la actualización ahora?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Instalar la actualización</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>¿Desea ver el archivo Léame?</translation>
    </message>
    <message>
        <source>Retrieving ReadMe...</source>
        <translation>Obteniendo el Léame...</translation>
    </message>
</context>
<context>
    <name>TWaitWindow</name>
    <message>
        <source>Please Wait</source>
        <translation>Espere, por favor</translation>
    </message>
</context>
<context>
    <name>TWebDlProgress</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Download Progress</source>
        <translation>Progreso de la descarga</translation>
    </message>
    <message>
        <source>%1 bytes received.</source>
        <translation>%1 bytes recibidos.</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <translation>%1 de %2 bytes recibidos.</translation>
    </message>
</context>
<context>
    <name>TWebFileInfo</name>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no home url was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se indicó ninguna dirección de inicio.</translation>
    </message>
    <message>
        <source>Can not retrieve version information<byte value="xd"/>because no tag information was provided.</source>
        <translation>No se puede obtener la información de versión<byte value="xd"/>porque no se indicó ninguna información de etiquetas.</translation>
    </message>
    <message>
        <source>Error retrieving update information.<byte value="xd"/>Exception: %1.</source>
        <translation>Error al obtener la información de actualización.<byte value="xd"/>Excepción: %1.</translation>
    </message>
    <message>
        <source>Checking For Update...</source>
        <translation>Buscando actualizaciones...</translation>
    </message>
    <message>
        <source>HTTP component is busy</source>
        <translation>El componente HTTP está ocupado</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Missing Home URL</source>
        <translation>Falta la dirección de inicio</translation>
    </message>
    <message>
        <source>Missing Tag Information</source>
        <translation>Falta la información de etiquetas</translation>
    </message>
    <message>
        <source>Redirection to an address that is not http or https</source>
        <translation>Redirección a una dirección que no es http ni https</translation>
    </message>
    <message>
        <source>Redirection loop</source>
        <translation>Bucle de redirección</translation>
    </message>
    <message>
        <source>Too many redirections</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
</context>
<context>
    <name>TYearTotalsModel</name>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Loan year</source>
        <translation>Año del préstamo</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Cuotas</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Pagado</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Extra</source>
        <translation>Amort. anticipada</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
</context>
<context>
    <name>TfrmClose</name>
    <message>
        <source>We appreciate and value the information we receive from people who use our products and then take time to share their thoughts about them.  We invite you to offer your opinions ... both positive and negative ... about this product.</source>
        <translation>Valoramos la opinión de quienes usan nuestros productos y se toman el tiempo de compartir sus impresiones.  Le invitamos a darnos su opinión ... positiva o negativa ... sobre este producto.</translation>
    </message>
    <message>
        <source>Thanks from Brannoway Software!</source>
        <translation>¡Gracias de parte de Brannoway Software!</translation>
    </message>
    <message>
        <source>Visit Online Suggestion Box</source>
        <translation>Buzón de sugerencias en línea</translation>
    </message>
    <message>
        <source>  Return</source>
        <translation>  Volver</translation>
    </message>
    <message>
        <source> Return to Mirelton Pro</source>
        <translation> Volver a Mirelton Pro</translation>
    </message>
    <message>
        <source>  Quit</source>
        <translation>  Salir</translation>
    </message>
    <message>
        <source> Exit Mirelton Pro</source>
        <translation> Salir de Mirelton Pro</translation>
    </message>
</context>
<context>
    <name>TfrmDisclaim</name>
    <message>
        <source>Disclaimer</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations,</source>
        <translation>NOTA:  Aunque se ha procurado que estos cálculos sean exactos,</translation>
    </message>
    <message>
        <source>there is  NO WARRANTY,  expressed or implied, for the accuracy or applicability of this information to your particular financial question.</source>
        <translation>NO HAY  GARANTÍA,  expresa ni implícita, de su exactitud ni de su aplicación a su caso concreto.</translation>
    </message>
    <message>
        <source>Please consult your own financial advisor before making any financial decision.</source>
        <translation>Consulte a su asesor financiero antes de tomar cualquier decisión.</translation>
    </message>
    <message>
        <source> &amp;OK</source>
        <translation> &amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>Open &amp;Loan...</source>
        <translation>Abrir &amp;préstamo...</translation>
    </message>
    <message>
        <source>Opens a loan kept as a file in its amortization schedule</source>
        <translation>Abre un préstamo guardado en un archivo en su cuadro de amortización</translation>
    </message>
    <message>
        <source>Recent &amp;Files</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists. It is taken off the recent files.</source>
        <translation>El archivo «%1» ya no existe. Se quita de los archivos recientes.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; does not exist.</source>
        <translation>El archivo «%1» no existe.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; is neither a loan nor an offers file of Mirelton Pro.</source>
        <translation>El archivo «%1» no es un archivo de préstamo ni de ofertas de Mirelton Pro.</translation>
    </message>
    <message>
        <source> Welcome to Brannoway Software&apos;s Mirelton Pro!</source>
        <translation> ¡Bienvenido a Mirelton Pro de Brannoway Software!</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source> Print ...</source>
        <translation> Imprimir ...</translation>
    </message>
    <message>
        <source>Prin&amp;t Setup...</source>
        <translation>&amp;Configurar impresión...</translation>
    </message>
    <message>
        <source> Printer Setup ...</source>
        <translation> Configurar impresión ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source> Exit</source>
        <translation> Salir</translation>
    </message>
    <message>
        <source>&amp;Disclaimer...</source>
        <translation>A&amp;viso legal...</translation>
    </message>
    <message>
        <source> Disclaimer ...</source>
        <translation> Aviso legal ...</translation>
    </message>
    <message>
        <source>&amp;Home Page</source>
        <translation>Página &amp;principal</translation>
    </message>
    <message>
        <source>&amp;Mirelton Pro Page</source>
        <translation>Página de &amp;Mirelton Pro</translation>
    </message>
    <message>
        <source>Brannoway&apos; Freeware Page</source>
        <translation>Página de software gratuito de Brannoway</translation>
    </message>
    <message>
        <source>&amp;Suggestion Box</source>
        <translation>&amp;Buzón de sugerencias</translation>
    </message>
    <message>
        <source>&amp;Send Suggestions</source>
        <translation>&amp;Enviar sugerencias</translation>
    </message>
    <message>
        <source>Contact &amp;Tech Support</source>
        <translation>Contactar con el soporte &amp;técnico</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source> Help ...</source>
        <translation> Ayuda ...</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Buscar ayuda sobre...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>Cómo usar la a&amp;yuda</translation>
    </message>
    <message>
        <source>Check for &amp;Update ...</source>
        <translation>Buscar &amp;actualizaciones ...</translation>
    </message>
    <message>
        <source> Check for Updates ...</source>
        <translation> Buscar actualizaciones ...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Acerca &amp;de...</translation>
    </message>
    <message>
        <source>Loan Variables:</source>
        <translation>Datos del préstamo:</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calcular:</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Incremento del importe:</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Incremento del tipo:</translation>
    </message>
    <message>
        <source>Loan</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Months</source>
        <translation>Meses</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source> Enter the amount of the loan</source>
        <translation> Introduzca el importe del préstamo</translation>
    </message>
    <message>
        <source>Enter the term of the loan in months</source>
        <translation>Introduzca el plazo del préstamo en meses</translation>
    </message>
    <message>
        <source> Enter the interest rate</source>
        <translation> Introduzca el tipo de interés</translation>
    </message>
    <message>
        <source> Enter the monthly payment amount</source>
        <translation> Introduzca la cuota mensual</translation>
    </message>
    <message>
        <source> Click the radio button of the variable to be calculated and displayed in the grid.</source>
        <translation> Elija la magnitud que se calcula y se muestra en la tabla.</translation>
    </message>
    <message>
        <source>PMT (P &amp;&amp; I)</source>
        <translation>Cuota (C &amp;&amp; I)</translation>
    </message>
    <message>
        <source>Loans</source>
        <translation>Importes</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>Term (months)</source>
        <translation>Plazo (meses)</translation>
    </message>
    <message>
        <source> Click the radio button of the loan amount increment to use for calculations</source>
        <translation> Elija el incremento del importe del préstamo para los cálculos</translation>
    </message>
    <message>
        <source> Click the radio button of the interest rate increment to use for calculations</source>
        <translation> Elija el incremento del tipo de interés para los cálculos</translation>
    </message>
    <message>
        <source> Click the radio button of the payment increment to use for calculations</source>
        <translation> Elija el incremento de la cuota mensual para los cálculos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Internet</source>
        <translation>&amp;Internet</translation>
    </message>
    <message>
        <source>&amp;Brannoway on the Web</source>
        <translation>&amp;Brannoway en la Web</translation>
    </message>
    <message>
        <source>Contact Brannoway by &amp;Email</source>
        <translation>Escribir a Brannoway por &amp;correo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Contact Tech Support by &amp;Email</source>
        <translation>Soporte técnico por c&amp;orreo</translation>
    </message>
    <message>
        <source>&amp;Print Preview</source>
        <translation>&amp;Vista preliminar</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>Cuota</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By</source>
        <translation>Incremento del importe</translation>
    </message>
    <message>
        <source>Increment Interest Rates By</source>
        <translation>Incremento del tipo</translation>
    </message>
    <message>
        <source>Increment Payments By</source>
        <translation>Incremento de la cuota</translation>
    </message>
    <message>
        <source>Spread table</source>
        <translation>Tabla de resultados</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Valid results cannot be calculated using
<byte value="xd"/>the variables you have entered.
<byte value="xd"/>
<byte value="xd"/>Please try again with reasonable values.</source>
        <translation>Con los valores introducidos no se pueden
<byte value="xd"/>calcular resultados válidos.
<byte value="xd"/>
<byte value="xd"/>Vuelva a intentarlo con valores razonables.</translation>
    </message>
    <message>
        <source>An unidentified error has occurred.</source>
        <translation>Se ha producido un error no identificado.</translation>
    </message>
    <message>
        <source>The number of months must be between %1 and %2.</source>
        <translation>El número de meses debe estar entre %1 y %2.</translation>
    </message>
    <message>
        <source>mrtpro.hlp</source>
        <extracomment>The name of the help file in this language</extracomment>
        <translation>mrtpro_es.hlp</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Your last values could not be saved in &quot;%1&quot;: %2.</source>
        <translation>No se pudieron guardar sus últimos valores en «%1»: %2.</translation>
    </message>
    <message>
        <source> Grid is displaying Payment Amounts</source>
        <translation> La tabla muestra cuotas mensuales</translation>
    </message>
    <message>
        <source> Grid is displaying Loan Amounts</source>
        <translation> La tabla muestra importes del préstamo</translation>
    </message>
    <message>
        <source> Grid is displaying Interest Rates</source>
        <translation> La tabla muestra tipos de interés</translation>
    </message>
    <message>
        <source> Grid is displaying Term in Months</source>
        <translation> La tabla muestra plazos en meses</translation>
    </message>
    <message>
        <source>Amortization Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Amortization &amp;Schedule...</source>
        <translation>Cuadro de &amp;amortización...</translation>
    </message>
    <message>
        <source> Show the amortization schedule of the loan in the centre of the grid</source>
        <translation> Muestra el cuadro de amortización del préstamo del centro de la tabla</translation>
    </message>
    <message>
        <source> Show the amortization schedule of the loan in the cell clicked, or in the centre of the grid</source>
        <translation> Muestra el cuadro de amortización del préstamo de la celda pulsada o del centro de la tabla</translation>
    </message>
    <message>
        <source>Save Table &amp;As...</source>
        <translation>&amp;Guardar tabla como...</translation>
    </message>
    <message>
        <source> Save the table as a CSV file for a spreadsheet</source>
        <translation> Guarda la tabla como archivo CSV para una hoja de cálculo</translation>
    </message>
    <message>
        <source>&amp;Copy Table</source>
        <translation>&amp;Copiar tabla</translation>
    </message>
    <message>
        <source> Copy the table to the clipboard, to paste into a spreadsheet</source>
        <translation> Copia la tabla al portapapeles para pegarla en una hoja de cálculo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>This cell holds no calculated loan.</source>
        <translation>Esta celda no contiene ningún préstamo calculado.</translation>
    </message>
    <message>
        <source>Save Table As</source>
        <translation>Guardar tabla como</translation>
    </message>
    <message>
        <source>Spread Table.csv</source>
        <translation>Tabla de resultados.csv</translation>
    </message>
    <message>
        <source>&amp;Compare Offers...</source>
        <translation>Co&amp;mparar ofertas...</translation>
    </message>
    <message>
        <source> Compare loan offers by their APR, points, fees and cost over time</source>
        <translation> Comparar ofertas de préstamo por su TAE, puntos, comisiones y coste a lo largo del tiempo</translation>
    </message>
</context>
<context>
    <name>TfrmOffers</name>
    <message>
        <source>Loan offers (*.mrtoffers)</source>
        <translation>Ofertas de préstamo (*.mrtoffers)</translation>
    </message>
    <message>
        <source>Compare Offers</source>
        <translation>Comparar ofertas</translation>
    </message>
    <message>
        <source>Compare the cost after this many years</source>
        <translation>Comparar el coste tras este número de años</translation>
    </message>
    <message>
        <source>Compare af&amp;ter:</source>
        <translation>Comparar &amp;tras:</translation>
    </message>
    <message>
        <source>Lowest rate &amp;by:</source>
        <translation>Tipo más ba&amp;jo según:</translation>
    </message>
    <message>
        <source>Mark the offer with the lowest rate by</source>
        <translation>Marcar la oferta con el tipo más bajo según</translation>
    </message>
    <message>
        <source>Comparison of the offers</source>
        <translation>Comparación de las ofertas</translation>
    </message>
    <message>
        <source>&amp;Add Offer</source>
        <translation>&amp;Añadir oferta</translation>
    </message>
    <message>
        <source>&amp;Remove Offer</source>
        <translation>&amp;Quitar oferta</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>A&amp;brir...</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>Guardar como CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>Vista &amp;preliminar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Open Offers</source>
        <translation>Abrir ofertas</translation>
    </message>
    <message>
        <source>Save Offers As</source>
        <translation>Guardar ofertas como</translation>
    </message>
    <message>
        <source>%1[*] - Compare Offers</source>
        <translation>%1[*] - Comparar ofertas</translation>
    </message>
    <message>
        <source>The offers have changes that are not saved. Save them?</source>
        <translation>Las ofertas tienen cambios sin guardar. ¿Guardarlas?</translation>
    </message>
    <message>
        <source>The offers in &quot;%1&quot; have changes that are not saved. Save them?</source>
        <translation>Las ofertas de «%1» tienen cambios sin guardar. ¿Guardarlas?</translation>
    </message>
    <message>
        <source>Save Offers</source>
        <translation>Guardar ofertas</translation>
    </message>
    <message>
        <source>Loan Offers.mrtoffers</source>
        <translation>Ofertas de préstamo.mrtoffers</translation>
    </message>
    <message>
        <source>Save Comparison as CSV</source>
        <translation>Guardar la comparación como CSV</translation>
    </message>
    <message>
        <source>Loan Offers.csv</source>
        <translation>Ofertas de préstamo.csv</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Preparando la página</translation>
    </message>
    <message>
        <source>Loan Offers.pdf</source>
        <translation>Ofertas de préstamo.pdf</translation>
    </message>
    <message numerus="yes">
        <source>year(s)</source>
        <comment>after a number of years</comment>
        <translation>
            <numerusform>año</numerusform>
            <numerusform>años</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmPreview</name>
    <message>
        <source>Print Preview - %1</source>
        <translation>Vista preliminar - %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Mostrar la página anterior</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Mostrar la página siguiente</translation>
    </message>
    <message>
        <source> Zoom &amp;Out</source>
        <translation> &amp;Reducir</translation>
    </message>
    <message>
        <source>Displays full page in window</source>
        <translation>Muestra la página entera en la ventana</translation>
    </message>
    <message>
        <source> &amp;100%</source>
        <translation> &amp;100 %</translation>
    </message>
    <message>
        <source>Displays page at actual size</source>
        <translation>Muestra la página a tamaño real</translation>
    </message>
    <message>
        <source> Zoom &amp;In</source>
        <translation> A&amp;mpliar</translation>
    </message>
    <message>
        <source>Fits width of page into window</source>
        <translation>Ajusta el ancho de la página a la ventana</translation>
    </message>
    <message>
        <source> Save as P&amp;DF...</source>
        <translation> Guardar P&amp;DF...</translation>
    </message>
    <message>
        <source>Save the document as a PDF file</source>
        <translation>Guarda el documento como archivo PDF</translation>
    </message>
    <message>
        <source> &amp;Print</source>
        <translation> &amp;Imprimir</translation>
    </message>
    <message>
        <source>Print the document</source>
        <translation>Imprime el documento</translation>
    </message>
    <message>
        <source> &amp;Close</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>Close Print Preview</source>
        <translation>Cierra la vista preliminar</translation>
    </message>
    <message>
        <source>Save as PDF</source>
        <translation>Guardar como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
</context>
<context>
    <name>TfrmSchedule</name>
    <message>
        <source>Amortization Schedule</source>
        <translation>Cuadro de amortización</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>M&amp;ostrar:</translation>
    </message>
    <message>
        <source>Longer than the term: the payment of this period, the rest owing paid with the term&apos;s last payment (0: the term)</source>
        <translation>Más largo que el plazo: la cuota de este periodo, el saldo pendiente pagado con la última cuota del plazo (0: el plazo)</translation>
    </message>
    <message>
        <source>Paid with the last payment on top of the level payment</source>
        <translation>Pagada con la última cuota además de la cuota constante</translation>
    </message>
    <message>
        <source>The first months pay only their interest</source>
        <translation>Los primeros meses solo pagan sus intereses</translation>
    </message>
    <message>
        <source>Pa&amp;yments:</source>
        <translation>Cuota&amp;s:</translation>
    </message>
    <message>
        <source>Compoundin&amp;g:</source>
        <translation>Capitali&amp;zación:</translation>
    </message>
    <message>
        <source>T&amp;iming:</source>
        <translation>V&amp;encimiento:</translation>
    </message>
    <message>
        <source>Loa&amp;n date:</source>
        <translation>Fec&amp;ha del préstamo:</translation>
    </message>
    <message>
        <source>Amorti&amp;zation months:</source>
        <translation>&amp;Meses de amortización:</translation>
    </message>
    <message>
        <source>Ba&amp;lloon:</source>
        <translation>Cuota &amp;final (globo):</translation>
    </message>
    <message>
        <source>Interest-only mont&amp;hs:</source>
        <translation>Ca&amp;rencia (meses):</translation>
    </message>
    <message>
        <source>or on &amp;date:</source>
        <translation>o en la fecha fi&amp;ja:</translation>
    </message>
    <message>
        <source>Date of the one-off extra</source>
        <translation>Fecha de la amortización anticipada puntual</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>One-off extras</source>
        <translation>Amortizaciones anticipadas puntuales</translation>
    </message>
    <message>
        <source>&amp;First payment:</source>
        <translation>&amp;Primera cuota:</translation>
    </message>
    <message>
        <source>Extra &amp;each year:</source>
        <translation>Amortización anticipada an&amp;ual:</translation>
    </message>
    <message>
        <source>in:</source>
        <translation>en:</translation>
    </message>
    <message>
        <source>amo&amp;unt:</source>
        <translation>&amp;importe:</translation>
    </message>
    <message>
        <source>&amp;One-off extras:</source>
        <translation>&amp;Amortizaciones anticipadas puntuales:</translation>
    </message>
    <message>
        <source>Save as CS&amp;V...</source>
        <translation>&amp;Guardar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Print Preview...</source>
        <translation>&amp;Vista preliminar...</translation>
    </message>
    <message>
        <source>Copy Ta&amp;ble</source>
        <translation>Copiar ta&amp;bla</translation>
    </message>
    <message>
        <source>Puts the table as shown on the clipboard for a spreadsheet (Ctrl+C)</source>
        <translation>Copia la tabla tal como se ve al portapapeles para una hoja de cálculo (Ctrl+C)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Each payment</source>
        <translation>Cada cuota</translation>
    </message>
    <message>
        <source>Totals by calendar year</source>
        <translation>Totales por año natural</translation>
    </message>
    <message>
        <source>Totals by loan year</source>
        <translation>Totales por año del préstamo</translation>
    </message>
    <message>
        <source>E&amp;xtra each month:</source>
        <translation>Amortización an&amp;ticipada mensual:</translation>
    </message>
    <message>
        <source>E&amp;xtra each payment:</source>
        <translation>Amortización an&amp;ticipada con cada cuota:</translation>
    </message>
    <message>
        <source>from &amp;month:</source>
        <translation>desde e&amp;l mes:</translation>
    </message>
    <message>
        <source>from pay&amp;ment:</source>
        <translation>desde &amp;la cuota:</translation>
    </message>
    <message>
        <source>One-off extra in mon&amp;th:</source>
        <translation>Amortización a&amp;nticipada puntual en el mes:</translation>
    </message>
    <message>
        <source>One-off extra with paymen&amp;t:</source>
        <translation>Amortización a&amp;nticipada puntual con la cuota:</translation>
    </message>
    <message>
        <source>Month %1: %2</source>
        <translation>Mes %1: %2</translation>
    </message>
    <message>
        <source>Payment %1: %2</source>
        <translation>Cuota %1: %2</translation>
    </message>
    <message>
        <source>%1 (after the payoff in month %2)</source>
        <translation>%1 (después del pago total en el mes %2)</translation>
    </message>
    <message>
        <source>%1 (after the payoff with payment %2)</source>
        <translation>%1 (después del pago total con la cuota %2)</translation>
    </message>
    <message>
        <source>Enter the amount of the one-off extra payment.</source>
        <translation>Introduzca el importe de la amortización anticipada puntual.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is in month %1, so there is no month %2 for an extra payment.</source>
        <translation>La última cuota del préstamo vence en el mes %1, así que no hay mes %2 para una amortización anticipada.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is payment %1, so there is no payment %2 for an extra payment.</source>
        <translation>La última cuota del préstamo es la cuota %1, así que no hay cuota %2 para una amortización anticipada.</translation>
    </message>
    <message>
        <source>The loan&apos;s last payment is on %1, so no payment falls on or after %2 for an extra payment.</source>
        <translation>La última cuota del préstamo vence el %1, así que ninguna cuota vence el %2 o después para una amortización anticipada.</translation>
    </message>
    <message>
        <source>Save Schedule as CSV</source>
        <translation>Guardar el cuadro de amortización como CSV</translation>
    </message>
    <message>
        <source>Amortization Schedule.csv</source>
        <translation>Cuadro de amortización.csv</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Preparando la página</translation>
    </message>
    <message>
        <source>Amortization Schedule.pdf</source>
        <translation>Cuadro de amortización.pdf</translation>
    </message>
    <message>
        <source>The payment number must be between 1 and %1.</source>
        <translation>El número de cuota debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>The month must be between 1 and %1.</source>
        <translation>El mes debe estar entre 1 y %1.</translation>
    </message>
    <message>
        <source>The months must be between 0 and %1.</source>
        <translation>El número de meses debe estar entre 0 y %1.</translation>
    </message>
    <message>
        <source>Loan files (*.mrtloan)</source>
        <translation>Archivos de préstamo (*.mrtloan)</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Opens a loan file with all its choices and extras (Ctrl+O)</source>
        <translation>Abre un archivo de préstamo con todas sus opciones y amortizaciones anticipadas (Ctrl+O)</translation>
    </message>
    <message>
        <source>Saves the loan with all its choices and extras (Ctrl+S)</source>
        <translation>Guarda el préstamo con todas sus opciones y amortizaciones anticipadas (Ctrl+S)</translation>
    </message>
    <message>
        <source>Saves the loan in a file of another name (Ctrl+Shift+S)</source>
        <translation>Guarda el préstamo en un archivo con otro nombre (Ctrl+Mayús+S)</translation>
    </message>
    <message>
        <source>%1[*] - Amortization Schedule</source>
        <translation>%1[*] - Cuadro de amortización</translation>
    </message>
    <message>
        <source>The loan has changes that are not saved. Save them?</source>
        <translation>El préstamo tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>The loan in &quot;%1&quot; has changes that are not saved. Save them?</source>
        <translation>El préstamo de «%1» tiene cambios sin guardar. ¿Guardarlos?</translation>
    </message>
    <message>
        <source>Open Loan</source>
        <translation>Abrir préstamo</translation>
    </message>
    <message>
        <source>Save Loan</source>
        <translation>Guardar préstamo</translation>
    </message>
    <message>
        <source>Save Loan As</source>
        <translation>Guardar préstamo como</translation>
    </message>
    <message>
        <source>Loan.mrtloan</source>
        <translation>Préstamo.mrtloan</translation>
    </message>
</context>
<context>
    <name>TfrmUpdate</name>
    <message>
        <source>June 27, 1999</source>
        <translation>27 de junio de 1999</translation>
    </message>
    <message>
        <source>Brannoway Software Update Center</source>
        <translation>Centro de actualizaciones de Brannoway Software</translation>
    </message>
    <message>
        <source>Current Application</source>
        <translation>Aplicación instalada</translation>
    </message>
    <message>
        <source>Application Name:</source>
        <translation>Nombre de la aplicación:</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Desarrollador:</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Su versión:</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Versión instalada</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Fecha de compilación:</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Fecha de compilación</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>Estado de la actualización:  desconocido</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Versión más reciente:</translation>
    </message>
    <message>
        <source>Status Unknown</source>
        <translation>Estado desconocido</translation>
    </message>
    <message>
        <source>Check for &amp;Update</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source> Check for Update ...</source>
        <translation> Buscar actualizaciones ...</translation>
    </message>
    <message>
        <source> &amp;Retrieve Update</source>
        <translation> &amp;Descargar</translation>
    </message>
    <message>
        <source> Retrieve Update ...</source>
        <translation> Descargar la actualización ...</translation>
    </message>
    <message>
        <source> &amp;Close Update Center</source>
        <translation> &amp;Cerrar</translation>
    </message>
    <message>
        <source>Get Info failed due to:<byte value="xd"/>
%1</source>
        <translation>No se pudo obtener la información:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Update Information</source>
        <translation>Información de actualización</translation>
    </message>
    <message>
        <source>No Update Available</source>
        <translation>No hay actualizaciones</translation>
    </message>
</context>
</TS>
