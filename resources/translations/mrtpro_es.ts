<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
    <name>MessageBox</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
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
    <message>
        <source>The document could not be saved as &quot;%1&quot;:
%2</source>
        <translation>No se pudo guardar el documento como «%1»:
%2</translation>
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
