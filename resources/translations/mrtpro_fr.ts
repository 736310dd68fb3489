<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
    <name>Help</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; has no topic number %2.</source>
        <translation>Le fichier d&apos;aide « %1 » n&apos;a pas de rubrique numéro %2.</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; cannot be opened: %2.</source>
        <translation>Impossible d&apos;ouvrir le fichier d&apos;aide « %1 » : %2.</translation>
    </message>
    <message>
        <source>no help file is set</source>
        <translation>aucun fichier d&apos;aide n&apos;est défini</translation>
    </message>
    <message>
        <source>The help file &quot;%1&quot; holds no help topics.</source>
        <translation>Le fichier d&apos;aide « %1 » ne contient aucune rubrique.</translation>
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
        <translation>Visitez le site de Brannoway :</translation>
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
</context>
<context>
    <name>THelpWindow</name>
    <message>
        <source>%1 Help</source>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>&amp;Type the first letters of the word you are looking for:</source>
        <translation>&amp;Tapez les premières lettres du mot cherché :</translation>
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
    <name>TQRPaymentChart</name>
    <message>
        <source>of Results</source>
        <translation>des résultats</translation>
    </message>
    <message>
        <source>NOTE:  While effort was made to ensure the accuracy of these calculations, there is NO WARRANTY, expressed or implied, for the accuracy or</source>
        <translation>REMARQUE :  Malgré le soin apporté à ces calculs, AUCUNE GARANTIE, expresse ou implicite, n&apos;est donnée quant à leur exactitude</translation>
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
        <translation>Montant du prêt :</translation>
    </message>
    <message>
        <source>Interest Rate:</source>
        <translation>Taux d&apos;intérêt :</translation>
    </message>
    <message>
        <source>Term:</source>
        <translation>Durée :</translation>
    </message>
    <message>
        <source>Payment:</source>
        <translation>Mensualité :</translation>
    </message>
    <message>
        <source>Preparing Page</source>
        <translation>Préparation de la page</translation>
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
        <translation>Erreur : « %1. »</translation>
    </message>
    <message>
        <source>Can not create the file %1: %2</source>
        <translation>Impossible de créer le fichier %1 : %2</translation>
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
        <translation>Télécharger la mise à jour ?</translation>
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
        <translation>Voulez-vous installer la mise à jour maintenant ?<byte value="xd"/>%1 sera fermé.</translation>
    </message>
    <message>
        <source>Do you want to install the update now?</source>
        <translation>Voulez-vous installer la mise à jour maintenant ?</translation>
    </message>
    <message>
        <source>Install Update</source>
        <translation>Installer la mise à jour</translation>
    </message>
    <message>
        <source>Would you like to view the ReadMe file?</source>
        <translation>Voulez-vous afficher le fichier Lisez-moi ?</translation>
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
        <translation>Erreur lors de l&apos;obtention des informations de mise à jour.<byte value="xd"/>Exception : %1.</translation>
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
    <name>TfrmClose</name>
    <message>
        <source>We appreciate and value the information we receive from people who use our products and then take time to share their thoughts about them.  We invite you to offer your opinions ... both positive and negative ... about this product.</source>
        <translation>Nous apprécions les avis des personnes qui utilisent nos produits et prennent le temps de nous faire part de leurs impressions.  Donnez-nous votre opinion ... positive ou négative ... sur ce produit.</translation>
    </message>
    <message>
        <source>Thanks from Brannoway Software!</source>
        <translation>Merci de la part de Brannoway Software !</translation>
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
        <translation>REMARQUE :  Malgré le soin apporté à ces calculs,</translation>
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
        <source> Welcome to Brannoway Software&apos;s Mirelton Pro!</source>
        <translation> Bienvenue dans Mirelton Pro de Brannoway Software !</translation>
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
        <translation>Données du prêt :</translation>
    </message>
    <message>
        <source>Calculate:</source>
        <translation>Calculer :</translation>
    </message>
    <message>
        <source>Increment Loan Amounts By:</source>
        <translation>Pas du montant du prêt :</translation>
    </message>
    <message>
        <source>Increment Interest Rates By:</source>
        <translation>Pas du taux d&apos;intérêt :</translation>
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
        <translation>Impossible d&apos;enregistrer vos dernières valeurs dans « %1 » : %2.</translation>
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
    <message>
        <source>The document could not be saved as &quot;%1&quot;:
%2</source>
        <translation>Impossible d&apos;enregistrer le document sous « %1 » :
%2</translation>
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
        <translation>Nom de l&apos;application :</translation>
    </message>
    <message>
        <source>Developer:</source>
        <translation>Éditeur :</translation>
    </message>
    <message>
        <source>Your Current Version:</source>
        <translation>Votre version :</translation>
    </message>
    <message>
        <source> Current Version</source>
        <translation> Version installée</translation>
    </message>
    <message>
        <source>Current Compile Date:</source>
        <translation>Date de compilation :</translation>
    </message>
    <message>
        <source> Current Compile Date</source>
        <translation> Date de compilation</translation>
    </message>
    <message>
        <source>Update Status:  Unknown</source>
        <translation>État de la mise à jour :  inconnu</translation>
    </message>
    <message>
        <source>Newest Version on Server:</source>
        <translation>Dernière version :</translation>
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
        <translation>Échec de l&apos;obtention des informations :<byte value="xd"/>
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
