<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AddressEntry</name>
    <message>
        <source>no hexadecimal digit: kept %1</source>
        <extracomment>the typed address held no digit; %1 is the address kept, &quot;300&quot;</extracomment>
        <translation>aucun chiffre hexadécimal&#xa0;: adresse %1 conservée</translation>
    </message>
    <message>
        <source>%1 has more than eight digits: set to %2</source>
        <extracomment>%1 is the typed address, %2 the address set instead</extracomment>
        <translation>%1 a plus de huit chiffres&#xa0;: adresse réglée sur %2</translation>
    </message>
    <message>
        <source>%1 reads as a negative number: set to %2</source>
        <extracomment>%1 is the typed address, %2 the address set instead</extracomment>
        <translation>%1 se lit comme un nombre négatif&#xa0;: adresse réglée sur %2</translation>
    </message>
    <message>
        <source>%1 is below %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the lowest address, %3 the address set instead</extracomment>
        <translation>%1 est inférieure à %2&#xa0;: adresse réglée sur %3</translation>
    </message>
    <message>
        <source>%1 is above %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the highest address, %3 the address set instead</extracomment>
        <translation>%1 est supérieure à %2&#xa0;: adresse réglée sur %3</translation>
    </message>
    <message>
        <source>%1 is not a multiple of %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the step between addresses, %3 the address set instead</extracomment>
        <translation>%1 n&apos;est pas un multiple de %2&#xa0;: adresse réglée sur %3</translation>
    </message>
    <message>
        <source>pasted text cleaned to %1</source>
        <extracomment>%1 is the address the pasted text was cleaned to</extracomment>
        <translation>texte collé nettoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>leading zeros dropped: %1</source>
        <extracomment>%1 is the address without its leading zeros</extracomment>
        <translation>zéros de tête supprimés&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ClashCheck</name>
    <message numerus="yes">
        <source>%1 is reserved by the firmware for %n board device(s) (%2) on this computer</source>
        <extracomment>%1 a port range, %2 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>Les adresses %1 sont réservées par le micrologiciel à %n périphérique de la carte mère (%2) sur cet ordinateur</numerusform>
            <numerusform>Les adresses %1 sont réservées par le micrologiciel à %n périphériques de la carte mère (%2) sur cet ordinateur</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is reserved by the firmware on this computer</source>
        <translation>Les adresses %1 sont réservées par le micrologiciel sur cet ordinateur</translation>
    </message>
    <message numerus="yes">
        <source>%1 is used by %2 and reserved by the firmware for %n board device(s) (%3) on this computer</source>
        <extracomment>%1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>Les adresses %1 sont utilisées par %2 et réservées par le micrologiciel à %n périphérique de la carte mère (%3) sur cet ordinateur</numerusform>
            <numerusform>Les adresses %1 sont utilisées par %2 et réservées par le micrologiciel à %n périphériques de la carte mère (%3) sur cet ordinateur</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is used by %2 and reserved by the firmware on this computer</source>
        <translation>Les adresses %1 sont utilisées par %2 et réservées par le micrologiciel sur cet ordinateur</translation>
    </message>
    <message>
        <source>%1 is used by %2 on this computer</source>
        <extracomment>%1 a port range, %2 the devices using it</extracomment>
        <translation>Les adresses %1 sont utilisées par %2 sur cet ordinateur</translation>
    </message>
    <message numerus="yes">
        <source>address %1 reserved by the firmware for %n board device(s) (%2)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>adresse %1 réservée par le micrologiciel à %n périphérique de la carte mère (%2)</numerusform>
            <numerusform>adresse %1 réservée par le micrologiciel à %n périphériques de la carte mère (%2)</numerusform>
        </translation>
    </message>
    <message>
        <source>address %1 reserved by the firmware</source>
        <extracomment>A finding on the settings sheet; %1 a port range</extracomment>
        <translation>adresse %1 réservée par le micrologiciel</translation>
    </message>
    <message numerus="yes">
        <source>address %1 used by %2 and reserved by the firmware for %n board device(s) (%3)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>adresse %1 utilisée par %2 et réservée par le micrologiciel à %n périphérique de la carte mère (%3)</numerusform>
            <numerusform>adresse %1 utilisée par %2 et réservée par le micrologiciel à %n périphériques de la carte mère (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>address %1 used by %2 and reserved by the firmware</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it</extracomment>
        <translation>adresse %1 utilisée par %2 et réservée par le micrologiciel</translation>
    </message>
    <message>
        <source>address %1 used by %2</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it</extracomment>
        <translation>adresse %1 utilisée par %2</translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) is free</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on</extracomment>
        <translation>L&apos;IRQ %1 (IRQ %2 sur cet ordinateur) est libre</translation>
    </message>
    <message>
        <source>IRQ %1 is free on this computer</source>
        <translation>L&apos;IRQ %1 est libre sur cet ordinateur</translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) is used by %3</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on, %3 the devices using it</extracomment>
        <translation>L&apos;IRQ %1 (IRQ %2 sur cet ordinateur) est utilisée par %3</translation>
    </message>
    <message>
        <source>IRQ %1 is used by %2 on this computer</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the devices using it</extracomment>
        <translation>L&apos;IRQ %1 est utilisée par %2 sur cet ordinateur</translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) used by %3</source>
        <extracomment>A finding on the settings sheet; %1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on, %3 the devices using it</extracomment>
        <translation>IRQ %1 (IRQ %2 sur cet ordinateur) utilisée par %3</translation>
    </message>
    <message>
        <source>IRQ %1 used by %2</source>
        <extracomment>A finding on the settings sheet; %1 the card&apos;s interrupt level, %2 the devices using it</extracomment>
        <translation>IRQ %1 utilisée par %2</translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: run as administrator to check the addresses</source>
        <translation>Adresses libres&#xa0;: inconnues&#xa0;; exécutez le programme en administrateur pour vérifier les adresses</translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: %1 lists no ports</source>
        <extracomment>%1 the kernel&apos;s table of ports, such as /proc/ioports</extracomment>
        <translation>Adresses libres&#xa0;: inconnues&#xa0;; %1 ne liste aucun port</translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: %1 cannot be read</source>
        <extracomment>%1 the kernel&apos;s table of ports, such as /proc/ioports</extracomment>
        <translation>Adresses libres&#xa0;: inconnues&#xa0;; %1 est illisible</translation>
    </message>
    <message>
        <source>Free IRQ levels: cannot tell: this computer shows no ISA interrupt controller</source>
        <translation>Niveaux d&apos;IRQ libres&#xa0;: inconnus&#xa0;; cet ordinateur ne montre aucun contrôleur d&apos;interruptions ISA</translation>
    </message>
    <message>
        <source>Free IRQ levels: cannot tell: %1 cannot be read</source>
        <extracomment>%1 the kernel&apos;s table of interrupts, such as /proc/interrupts</extracomment>
        <translation>Niveaux d&apos;IRQ libres&#xa0;: inconnus&#xa0;; %1 est illisible</translation>
    </message>
    <message>
        <source>%1: not checked (run as administrator)</source>
        <extracomment>%1 a port range; said of each address once the reason (run as administrator) has been told in full</extracomment>
        <translation>Adresses %1 non vérifiées (exécutez en administrateur)</translation>
    </message>
    <message>
        <source>%1 was not checked: run as administrator to check the address</source>
        <extracomment>%1 a port range</extracomment>
        <translation>Les adresses %1 n&apos;ont pas été vérifiées&#xa0;: exécutez le programme en administrateur pour vérifier l&apos;adresse</translation>
    </message>
    <message>
        <source>%1 is free on this computer</source>
        <extracomment>%1 a port range</extracomment>
        <translation>Les adresses %1 sont libres sur cet ordinateur</translation>
    </message>
    <message>
        <source>Free addresses: none</source>
        <translation>Adresses libres&#xa0;: aucune</translation>
    </message>
    <message>
        <source>Free addresses: %1</source>
        <extracomment>%1 runs of base addresses, such as &quot;100-2F4, 300-374&quot;</extracomment>
        <translation>Adresses libres&#xa0;: %1</translation>
    </message>
    <message>
        <source>Free IRQ levels: none</source>
        <translation>Niveaux d&apos;IRQ libres&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Free IRQ levels: %1</source>
        <extracomment>%1 interrupt levels, such as &quot;2, 3, 5, 10&quot;</extracomment>
        <translation>Niveaux d&apos;IRQ libres&#xa0;: %1</translation>
    </message>
    <message>
        <source>address and IRQ free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation>adresse et IRQ libres</translation>
    </message>
    <message>
        <source>address free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation>adresse libre</translation>
    </message>
    <message>
        <source>IRQ free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation>IRQ libre</translation>
    </message>
    <message>
        <source>address not checked</source>
        <extracomment>Said on the settings sheet after the findings</extracomment>
        <translation>adresse non vérifiée</translation>
    </message>
    <message>
        <source>IRQ not checked</source>
        <extracomment>Said on the settings sheet after the findings</extracomment>
        <translation>IRQ non vérifiée</translation>
    </message>
    <message>
        <source>Checked on this computer, %1: %2</source>
        <extracomment>%1 the date, %2 the findings, such as &quot;address free, IRQ 7 used by parport0&quot;</extracomment>
        <translation>Vérifié sur cet ordinateur, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Checked on %1, %2: %3</source>
        <extracomment>%1 the computer&apos;s name, %2 the date, %3 the findings, such as &quot;address free, IRQ 7 used by parport0&quot;</extracomment>
        <translation>Vérifié sur %1, %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the %1 relay and input card and how to set its address switch,
interrupt jumpers and filter switch.</source>
        <extracomment>The --help&apos;s first paragraph, %1 the card&apos;s name; keep its lines within 80 columns</extracomment>
        <translation>Montre la carte de relais et d&apos;entrées %1 et comment régler son commutateur
d&apos;adresse, ses cavaliers d&apos;interruption et son commutateur de filtres.</translation>
    </message>
    <message>
        <source>Values are taken as given, spaces around them aside. One that is empty or
holds a character the option does not take ends the program with a message,
where the window&apos;s address box would drop the character: a slip such as
--address 0x300 or -5 stops instead of setting another address. An address
is then set as if typed: 123 becomes 120, and a line says so.</source>
        <extracomment>A --help paragraph; keep its lines within 80 columns</extracomment>
        <translation>Les valeurs sont prises telles quelles, aux espaces près qui les entourent.
Une valeur vide, ou qui contient un caractère que l&apos;option n&apos;accepte pas,
arrête le programme avec un message, là où le champ d&apos;adresse de la fenêtre
ignorerait ce caractère&#xa0;: une erreur comme --address 0x300 ou -5 arrête le
programme au lieu de régler une autre adresse. Une adresse est ensuite réglée
comme si elle était tapée&#xa0;: 123 devient 120, et une ligne le signale.</translation>
    </message>
    <message>
        <source>On a Wayland session the program runs on X11 (XWayland, Qt&apos;s xcb platform):
it places its windows at screen positions, which Wayland does not allow.
Setting QT_QPA_PLATFORM chooses another platform.</source>
        <extracomment>A --help paragraph; keep its lines within 80 columns</extracomment>
        <translation>Dans une session Wayland, le programme tourne sous X11 (XWayland, plateforme
xcb de Qt)&#xa0;: il place ses fenêtres à des positions de l&apos;écran, ce que Wayland
ne permet pas. La variable QT_QPA_PLATFORM choisit une autre plateforme.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; is given more than once.</source>
        <extracomment>%1 an option&apos;s name, such as address</extracomment>
        <translation>&apos;--%1&apos; est donnée plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos; (found the option &apos;%2&apos;).</source>
        <extracomment>%1 an option&apos;s name, such as address; %2 the option given in its value&apos;s place</extracomment>
        <translation>Valeur manquante après &apos;--%1&apos; (l&apos;option &apos;%2&apos; se trouve à sa place).</translation>
    </message>
    <message>
        <source>Exit status:
  0  the window was closed, or what was asked for was printed or written
  %1  the settings sheet could not be written or printed, or no window could
     open
  %2  a usage error: an unknown option, a missing value, an option given
     twice, or a value the settings cannot take
</source>
        <extracomment>The end of --help; %1 and %2 are exit statuses. Keep the columns and the lines within 80 columns.</extracomment>
        <translation>Code de sortie&#xa0;:
  0  la fenêtre a été fermée, ou ce qui était demandé a été imprimé ou écrit
  %1  la fiche de réglages n&apos;a pas pu être écrite ou imprimée, ou aucune
     fenêtre n&apos;a pu s&apos;ouvrir
  %2  erreur d&apos;utilisation&#xa0;: option inconnue, valeur manquante, option donnée
     deux fois, ou valeur que les réglages ne peuvent pas prendre
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 the program as it was started</extracomment>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Ends a message about a mistake on the command line; %1 the program as it was started</extracomment>
        <translation>Essayez &apos;%1 --help&apos; pour plus d&apos;informations.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et se termine.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Affiche la version du programme et se termine.</translation>
    </message>
    <message>
        <source>Starts with this base address: hexadecimal digits alone (300, not 0x300), set as if typed (100 to 3FC, in steps of 4).</source>
        <translation>Démarre avec cette adresse de base&#xa0;: chiffres hexadécimaux seuls (300, pas 0x300), réglée comme si elle était tapée (100 à 3FC, par pas de 4).</translation>
    </message>
    <message>
        <source>hex</source>
        <extracomment>The value&apos;s name in --help: --address &lt;hex&gt;</extracomment>
        <translation>hexa</translation>
    </message>
    <message>
        <source>Starts with this IRQ level: 2 to 7, 10, 11, 12, 14, 15, or none.</source>
        <translation>Démarre avec ce niveau d&apos;IRQ&#xa0;: 2 à 7, 10, 11, 12, 14, 15, ou none.</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value&apos;s name in --help: --irq &lt;level&gt;</extracomment>
        <translation>niveau</translation>
    </message>
    <message>
        <source>Starts with these manual filters on: 1 to 8, comma-separated, or none.</source>
        <translation>Démarre avec ces filtres manuels activés&#xa0;: 1 à 8, séparés par des virgules, ou none.</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>The value&apos;s name in --help: --filters &lt;list&gt;</extracomment>
        <translation>liste</translation>
    </message>
    <message>
        <source>Writes the settings sheet to this PDF file and ends.</source>
        <translation>Écrit la fiche de réglages dans ce fichier PDF et se termine.</translation>
    </message>
    <message>
        <source>file.pdf</source>
        <extracomment>The value&apos;s name in --help: --sheet &lt;file.pdf&gt;</extracomment>
        <translation>fichier.pdf</translation>
    </message>
    <message>
        <source>Prints the settings sheet on the default printer and ends.</source>
        <translation>Imprime la fiche de réglages sur l&apos;imprimante par défaut et se termine.</translation>
    </message>
    <message>
        <source>Prints the settings sheet on this printer (a print queue&apos;s name, as lpstat -p lists them) and ends.</source>
        <translation>Imprime la fiche de réglages sur cette imprimante (nom d&apos;une file d&apos;impression, tel que lpstat -p les liste) et se termine.</translation>
    </message>
    <message>
        <source>queue</source>
        <extracomment>The value&apos;s name in --help: --printer &lt;queue&gt;, a print queue&apos;s name</extracomment>
        <translation>file</translation>
    </message>
    <message>
        <source>Prints the base addresses and IRQ levels free on this computer, and whether --address and --irq are, and ends.</source>
        <translation>Affiche les adresses de base et les niveaux d&apos;IRQ libres sur cet ordinateur, dit si ceux de --address et --irq le sont, et se termine.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 an argument given beside the options</extracomment>
        <translation>Argument inattendu&#xa0;: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;--printer&apos;: the printer&apos;s name is missing.</source>
        <translation>&apos;--printer&apos;&#xa0;: le nom de l&apos;imprimante manque.</translation>
    </message>
    <message>
        <source>&apos;--filters&apos; with &apos;--free&apos; needs &apos;--sheet&apos;: only the address and the IRQ level are checked against this computer.</source>
        <translation>&apos;--filters&apos; avec &apos;--free&apos; demande &apos;--sheet&apos;&#xa0;: seuls l&apos;adresse et le niveau d&apos;IRQ sont vérifiés sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>HighlightKind</name>
    <message>
        <source>&amp;Options</source>
        <extracomment>the main window&apos;s menu of the circles on the card&apos;s options</extracomment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>the main window&apos;s menu of the circles on the card&apos;s settings</extracomment>
        <translation>&amp;Réglages</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>the main window&apos;s menu of the circles on calibrating the card</extracomment>
        <translation>É&amp;talonnage</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
</context>
<context>
    <name>MainForm.About1</name>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
</context>
<context>
    <name>MainForm.BaseEdit</name>
    <message>
        <source>Base address (hexadecimal)</source>
        <translation>Adresse de base (hexadécimale)</translation>
    </message>
</context>
<context>
    <name>MainForm.BaseHighlight</name>
    <message>
        <source>&amp;Base Address</source>
        <translation>&amp;Adresse de base</translation>
    </message>
</context>
<context>
    <name>MainForm.BasePanel</name>
    <message>
        <source>Enter the base address(in hex, from 100 to 3FC) on the top, then set the card&apos;s address switch to match the one on the bottom.</source>
        <translation>Tapez l&apos;adresse de base (en hexa, de 100 à 3FC) en haut, puis réglez le commutateur d&apos;adresse de la carte comme celui du bas.</translation>
    </message>
</context>
<context>
    <name>MainForm.Exit2</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>MainForm.File1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck0</name>
    <message>
        <source>Filter 1</source>
        <translation>Filtre 1</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck1</name>
    <message>
        <source>Filter 2</source>
        <translation>Filtre 2</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck2</name>
    <message>
        <source>Filter 3</source>
        <translation>Filtre 3</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck3</name>
    <message>
        <source>Filter 4</source>
        <translation>Filtre 4</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck4</name>
    <message>
        <source>Filter 5</source>
        <translation>Filtre 5</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck5</name>
    <message>
        <source>Filter 6</source>
        <translation>Filtre 6</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck6</name>
    <message>
        <source>Filter 7</source>
        <translation>Filtre 7</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck7</name>
    <message>
        <source>Filter 8</source>
        <translation>Filtre 8</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterDips</name>
    <message>
        <source>Filter switch</source>
        <translation>Commutateur de filtres</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterHighlight</name>
    <message>
        <source>Manual &amp;Filter Selection</source>
        <translation>Sélection manuelle des &amp;filtres</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterPanel</name>
    <message>
        <source>Select which manual filters to enable, then set the card&apos;s filter switch to match the one on the right.</source>
        <translation>Cochez les filtres manuels à activer, puis réglez le commutateur de filtres de la carte comme celui de droite.</translation>
    </message>
    <message>
        <source>Filters must be selected for AC inputs. They are also valuable with slow DC inputs in a noisy environment.</source>
        <translation>Les entrées CA exigent un filtre. Il est aussi utile pour des entrées CC lentes en milieu parasité.</translation>
    </message>
</context>
<context>
    <name>MainForm.Help1</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>MainForm.Howtousethisprogram1</name>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Comment utiliser ce programme</translation>
    </message>
</context>
<context>
    <name>MainForm.IRQBox</name>
    <message>
        <source>IRQ level</source>
        <translation>Niveau d&apos;IRQ</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>IRQ2</source>
        <translation>IRQ2</translation>
    </message>
    <message>
        <source>IRQ3</source>
        <translation>IRQ3</translation>
    </message>
    <message>
        <source>IRQ4</source>
        <translation>IRQ4</translation>
    </message>
    <message>
        <source>IRQ5</source>
        <translation>IRQ5</translation>
    </message>
    <message>
        <source>IRQ6</source>
        <translation>IRQ6</translation>
    </message>
    <message>
        <source>IRQ7</source>
        <translation>IRQ7</translation>
    </message>
    <message>
        <source>IRQ10</source>
        <translation>IRQ10</translation>
    </message>
    <message>
        <source>IRQ11</source>
        <translation>IRQ11</translation>
    </message>
    <message>
        <source>IRQ12</source>
        <translation>IRQ12</translation>
    </message>
    <message>
        <source>IRQ14</source>
        <translation>IRQ14</translation>
    </message>
    <message>
        <source>IRQ15</source>
        <translation>IRQ15</translation>
    </message>
</context>
<context>
    <name>MainForm.IRQHighlight</name>
    <message>
        <source>&amp;IRQ Level</source>
        <translation>Niveau d&apos;&amp;IRQ</translation>
    </message>
</context>
<context>
    <name>MainForm.IRQPanel</name>
    <message>
        <source>Set these jumpers to specify what IRQ the card generates interrupts on, so that software can handle a timeout without the relay getting triggered. If set to &quot;None&quot;, no interrupts will be generated.</source>
        <translation>Ces cavaliers fixent l&apos;IRQ sur laquelle la carte génère ses interruptions, pour que le logiciel gère un dépassement de délai sans que le relais se déclenche. Sur «&#xa0;Aucun&#xa0;», aucune interruption n&apos;est générée.</translation>
    </message>
</context>
<context>
    <name>MainForm.Print1</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
</context>
<context>
    <name>MainForm.PrintPreview1</name>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>A&amp;perçu avant impression...</translation>
    </message>
</context>
<context>
    <name>MainForm.SaveSettingsSheet1</name>
    <message>
        <source>&amp;Save Settings Sheet...</source>
        <translation>&amp;Enregistrer la fiche de réglages...</translation>
    </message>
</context>
<context>
    <name>MainForm.SetSup</name>
    <message>
        <source>Monday to Friday, 8 a.m. to 5 p.m. Central time, at (555) 555-0142,</source>
        <translation>du lundi au vendredi, de 8&#xa0;h à 17&#xa0;h (heure du Centre des États-Unis), au (555) 555-0142,</translation>
    </message>
</context>
<context>
    <name>MainForm.TechnicalSupport1</name>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Assistance technique</translation>
    </message>
</context>
<context>
    <name>MemoryRunningOut</name>
    <message>
        <source>Not enough memory.</source>
        <extracomment>Said on the command line after the program&apos;s name, as the program ends for want of memory.</extracomment>
        <translation>Mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Preview: %1</source>
        <extracomment>The print preview window&apos;s title; %1 is the document&apos;s title.</extracomment>
        <translation>Aperçu avant impression&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>the print system refused</source>
        <extracomment>Why printing failed, where the print system gave no reason; follows &quot;Cannot print: &quot;.</extracomment>
        <translation>le système d&apos;impression a refusé</translation>
    </message>
    <message>
        <source>the print system (CUPS at %1) does not answer</source>
        <extracomment>Why printing failed; %1 is the print service&apos;s address. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>le système d&apos;impression (CUPS à %1) ne répond pas</translation>
    </message>
    <message>
        <source>the print system (CUPS at %1) is not running</source>
        <extracomment>Why printing failed; %1 is the print service&apos;s address. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>le système d&apos;impression (CUPS à %1) n&apos;est pas lancé</translation>
    </message>
    <message>
        <source>the print system does not answer (%1)</source>
        <extracomment>Why printing failed; %1 is the print system&apos;s own reason. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>le système d&apos;impression ne répond pas (%1)</translation>
    </message>
    <message>
        <source>Cannot print on %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the reason, a clause such as &quot;the print system refused&quot;.</extracomment>
        <translation>Impossible d&apos;imprimer sur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Cannot print: no printer is set up on this computer.</source>
        <translation>Impossible d&apos;imprimer&#xa0;: aucune imprimante n&apos;est configurée sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <extracomment>%1 is the reason, a clause such as &quot;the print system (CUPS at /run/cups/cups.sock) is not running&quot;.</extracomment>
        <translation>Impossible d&apos;imprimer&#xa0;: %1.</translation>
    </message>
    <message>
        <source>no printer is set up on this computer</source>
        <extracomment>Why printing failed; follows &quot;Cannot print: &quot;.</extracomment>
        <translation>aucune imprimante n&apos;est configurée sur cet ordinateur</translation>
    </message>
    <message>
        <source>no printer is chosen as the default: name one with --printer</source>
        <extracomment>Why printing failed; follows &quot;Cannot print: &quot;. --printer is an option of the command line.</extracomment>
        <translation>aucune imprimante n&apos;est choisie par défaut&#xa0;: indiquez-en une avec --printer</translation>
    </message>
    <message>
        <source>there is no printer %1</source>
        <extracomment>Why printing failed; %1 is the printer&apos;s name as given. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>l&apos;imprimante %1 n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Jumper closed</source>
        <extracomment>a jumper with no line named</extracomment>
        <translation>Cavalier fermé</translation>
    </message>
    <message>
        <source>Jumper open</source>
        <translation>Cavalier ouvert</translation>
    </message>
    <message>
        <source>Jumper for %1 closed</source>
        <extracomment>%1 is the line the jumper sets, &quot;IRQ5&quot;</extracomment>
        <translation>Cavalier pour %1 fermé</translation>
    </message>
    <message>
        <source>Jumper for %1 open</source>
        <translation>Cavalier pour %1 ouvert</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a range of neighbouring switch or jumper lines, &quot;A2 to A7&quot;</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>%1: all on</source>
        <extracomment>what a switch shows; %1 is the switch</extracomment>
        <translation>%1&#xa0;: tous en marche</translation>
    </message>
    <message>
        <source>%1: all off</source>
        <extracomment>what a switch shows; %1 is the switch</extracomment>
        <translation>%1&#xa0;: tous à l&apos;arrêt</translation>
    </message>
    <message>
        <source>%1: %2 off</source>
        <extracomment>what a single switch shows; %1 is the switch, %2 its line, &quot;F2&quot;</extracomment>
        <translation>%1&#xa0;: %2 à l&apos;arrêt</translation>
    </message>
    <message>
        <source>%1: %2 on</source>
        <extracomment>what a single switch shows; %1 is the switch, %2 its line, &quot;F2&quot;</extracomment>
        <translation>%1&#xa0;: %2 en marche</translation>
    </message>
    <message>
        <source>%1: %2 on, the rest off</source>
        <extracomment>what a switch shows; %1 is the switch, %2 the lines that are on, &quot;F0, F2 and F5&quot;</extracomment>
        <translation>%1&#xa0;: %2 en marche, les autres à l&apos;arrêt</translation>
    </message>
    <message>
        <source>%1: %2 on, %3 off</source>
        <extracomment>what a switch shows; %1 is the switch, %2 the lines that are on, %3 those that are off, &quot;A2 to A7&quot;, &quot;A8 and A9&quot;</extracomment>
        <translation>%1&#xa0;: %2 en marche, %3 à l&apos;arrêt</translation>
    </message>
    <message>
        <source>%1, the others open</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ5 closed&quot;</extracomment>
        <translation>%1, les autres ouverts</translation>
    </message>
    <message>
        <source>%1, the others closed</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ5 open&quot;</extracomment>
        <translation>%1, les autres fermés</translation>
    </message>
    <message>
        <source>%1, %2 closed, the rest open</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ3 open&quot;, %2 the closed ones, &quot;IRQ5&quot;</extracomment>
        <translation>%1&#xa0;; fermés&#xa0;: %2&#xa0;; les autres ouverts</translation>
    </message>
    <message>
        <source>Left and Right mark a lever, Space flips it</source>
        <extracomment>how the keys work a switch picture; the keys&apos; names as the keyboard reads them</extracomment>
        <translation>Gauche et Droite choisissent un levier, Espace le bascule</translation>
    </message>
    <message>
        <source>Left and Right mark a jumper, Space closes or opens it</source>
        <extracomment>how the keys work a row of jumper pictures; the keys&apos; names as the keyboard reads them</extracomment>
        <translation>Gauche et Droite choisissent un cavalier, Espace le ferme ou l&apos;ouvre</translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry that opens the list of the cards found in this computer; %1 is the card&apos;s name</extracomment>
        <translation>Afficher les cartes %1 installées</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>the main window&apos;s header when no card was found; %1 is the card&apos;s name</extracomment>
        <translation>Aucune carte de la série %1 trouvée</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Aucune carte %1 trouvée</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>the main window&apos;s header; %1 is the card&apos;s name</extracomment>
        <translation>Programme de réglage de la série %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Programme de réglage %1</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>the instructions&apos; title; %1 is the company, %2 the card&apos;s name</extracomment>
        <translation>Programme de réglage %1 de la série %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>the instructions&apos; title; %1 is the company, %2 the card&apos;s name</extracomment>
        <translation>Programme de réglage %1 %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product.</source>
        <translation>Ce programme vous aide à régler les cavaliers d&apos;option et les autres réglages de ce produit.</translation>
    </message>
    <message>
        <source>You should have the product in-hand when first using this program.</source>
        <translation>Ayez le produit en main lors de la première utilisation de ce programme.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, in yellow and bold</extracomment>
        <translation>%1 indiquent comment régler les cavaliers et les commutateurs.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>Les cercles jaunes</translation>
    </message>
    <message>
        <source>%1 are informational only.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, in blue and bold</extracomment>
        <translation>%1 servent uniquement à informer.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>Les cercles bleus</translation>
    </message>
    <message>
        <source>They provide information on standard and optional features of the product family.</source>
        <translation>Ils renseignent sur les fonctions standard et optionnelles de la gamme.</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>cercles de réglage</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>cercles d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in red and bold</extracomment>
        <translation>%1 servent à l&apos;étalonnage et aux réglages qui exigent de piloter réellement le matériel.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>Les cercles rouges</translation>
    </message>
    <message>
        <source>Run this settings program again once the card is installed.</source>
        <translation>Relancez ce programme de réglage une fois la carte installée.</translation>
    </message>
    <message>
        <source>Repeat the %1 (using the same settings) to configure this program, then perform the %2.</source>
        <extracomment>%1 is &quot;setup circles&quot; in yellow, %2 &quot;calibration circles&quot; in red</extracomment>
        <translation>Reprenez les %1 (avec les mêmes valeurs) pour configurer ce programme, puis passez aux %2.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3.</source>
        <extracomment>the kinds of popup, each in its circles&apos; colour: %1 &quot;setup&quot;, %2 &quot;features&quot;, %3 &quot;calibration&quot;</extracomment>
        <translation>Placez le pointeur sur un cercle pour ouvrir sa fenêtre de réglage ou d&apos;information&#xa0;: %1, %2 ou %3.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>réglage</translation>
    </message>
    <message>
        <source>features</source>
        <translation>fonctions</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>étalonnage</translation>
    </message>
    <message>
        <source>Click a highlight circle to make its popup remain on-screen.</source>
        <translation>Cliquez sur un cercle pour garder sa fenêtre ouverte.</translation>
    </message>
    <message>
        <source>You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Vous pouvez ouvrir autant de ces fenêtres à la fois que vous le souhaitez, voire toutes.</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot; in large bold letters, %2 a dash</extracomment>
        <translation>%1 Réglez bien les cavaliers de chaque groupe d&apos;options %2 les options de chaque port se règlent de la même façon&#xa0;; ce programme ne montre le réglage qu&apos;une fois, mais vous devez l&apos;effectuer pour chaque groupe d&apos;options de votre carte.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <extracomment>%1 is the card&apos;s name, %2 the File menu&apos;s entry that lists the cards</extracomment>
        <translation>Pour voir la liste des cartes %1 installées, cliquez sur «&#xa0;%2&#xa0;» dans le menu Fichier.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support.</source>
        <translation>Il existe plusieurs moyens d&apos;obtenir une assistance technique.</translation>
    </message>
    <message>
        <source>First and fastest is to skim the relevant sections of the manual.</source>
        <translation>Le premier, et le plus rapide, est de parcourir les sections utiles du manuel.</translation>
    </message>
    <message>
        <source>However, some questions require personal assistance, and %1 stands ready to provide that help.</source>
        <extracomment>%1 is the company</extracomment>
        <translation>Certaines questions demandent toutefois une aide personnelle, et %1 est là pour vous l&apos;apporter.</translation>
    </message>
    <message>
        <source>You can call us %1 for any of your product questions.</source>
        <extracomment>%1 says how to call, as the product&apos;s settings put it (for instance &quot;toll-free at 1-800-...&quot;)</extracomment>
        <translation>Vous pouvez nous appeler %1 pour toute question sur nos produits.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company</extracomment>
        <translation>Pour vous aider au mieux et au plus vite, nous vous demandons d&apos;appeler depuis votre ordinateur et d&apos;avoir sous la main le manuel du produit %1 et le CD Software Master.</translation>
    </message>
</context>
<context>
    <name>SupportWindows</name>
    <message>
        <source>No Card Found</source>
        <extracomment>the list of installed cards when it has none</extracomment>
        <translation>Aucune carte trouvée</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>TBaseAddress</name>
    <message>
        <source>Address line %1: ON</source>
        <extracomment>the hint over an address switch&apos;s lever; %1 is its address line, &quot;A9&quot;</extracomment>
        <translation>Ligne d&apos;adresse %1&#xa0;: ON</translation>
    </message>
    <message>
        <source>Address line %1: OFF</source>
        <translation>Ligne d&apos;adresse %1&#xa0;: OFF</translation>
    </message>
    <message>
        <source>Address switch</source>
        <extracomment>what a screen reader calls the picture of the switch that sets the card&apos;s base address</extracomment>
        <translation>Commutateur d&apos;adresse</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>the address switch named with the address it sets; %1 is the switch&apos;s name, %2 the address in hexadecimal, &quot;300&quot;</extracomment>
        <translation>%1 pour %2</translation>
    </message>
</context>
<context>
    <name>TCalibSetList</name>
    <message>
        <source>No more than %1 calibration sets</source>
        <extracomment>%1 is the most calibration sets the program takes</extracomment>
        <translation>Pas plus de %1 jeux d&apos;étalonnage</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for</extracomment>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Calibration set %1 has %2 channel lines; a run needs %3</source>
        <extracomment>%1 is the calibration set&apos;s number, %2 how many channel lines it has, %3 how many a run needs</extracomment>
        <translation>Le jeu d&apos;étalonnage %1 a %2 lignes de voie&#xa0;; un passage en demande %3</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>a line of the calibration list; %1 is the channel&apos;s number, %2 what was read on it</extracomment>
        <translation>Voie %1	%2</translation>
    </message>
</context>
<context>
    <name>TComputerResources</name>
    <message>
        <source>an unnamed device</source>
        <extracomment>A device that holds I/O ports but that the computer&apos;s kernel lists without a name; stands where a sentence names the devices using the card&apos;s ports.</extracomment>
        <translation>un périphérique sans nom</translation>
    </message>
</context>
<context>
    <name>TDipSwitch</name>
    <message>
        <source>Switch %1</source>
        <extracomment>a lever of a switch that has no name of its own; %1 is its number from 1</extracomment>
        <translation>Levier %1</translation>
    </message>
    <message>
        <source>%1: ON</source>
        <extracomment>the hint over a switch&apos;s lever; %1 is the lever&apos;s name</extracomment>
        <translation>%1&#xa0;: ON</translation>
    </message>
    <message>
        <source>%1: OFF</source>
        <translation>%1&#xa0;: OFF</translation>
    </message>
    <message>
        <source>DIP switch</source>
        <extracomment>what a screen reader calls a switch picture that has no name of its own</extracomment>
        <translation>Commutateur DIP</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <extracomment>the instructions window&apos;s title</extracomment>
        <translation>Mode d&apos;emploi de l&apos;utilitaire de réglage</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <extracomment>the heading over the instructions</extracomment>
        <translation>Comment utiliser ce programme</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>what a screen reader calls the instructions&apos; text</extracomment>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the button that closes the instructions and opens the first set-up window</extracomment>
        <translation>Commencer</translation>
    </message>
</context>
<context>
    <name>TJPEGImage</name>
    <message>
        <source>JPEG error: %1</source>
        <extracomment>%1 is why the picture cannot be shown, such as &quot;Not a JPEG file: starts with 0x47 0x49&quot; (the decoder&apos;s own words, in English) or &quot;empty image data&quot;.</extracomment>
        <translation>Erreur JPEG&#xa0;: %1</translation>
    </message>
    <message>
        <source>empty image data</source>
        <extracomment>Why a picture cannot be shown; follows &quot;JPEG error: &quot;.</extracomment>
        <translation>données d&apos;image vides</translation>
    </message>
    <message>
        <source>too many scans</source>
        <extracomment>Why a picture cannot be shown: it is made of more passes than any real photograph. Follows &quot;JPEG error: &quot;.</extracomment>
        <translation>trop de passes</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels too large</source>
        <extracomment>Why a picture cannot be shown; %1 x %2 are its width and height. Follows &quot;JPEG error: &quot;.</extracomment>
        <translation>image de %1 x %2 pixels trop grande</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 (lever F%2)</source>
        <extracomment>%1 a filter&apos;s name or number, %2 the number of its lever on the filter switch (F0 to F7)</extracomment>
        <translation>%1 (levier F%2)</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The title of a message box about printing</extracomment>
        <translation>Impression</translation>
    </message>
    <message>
        <source>--address &quot;%1&quot;: an address is hexadecimal digits 0-9 and A-F, such as 300</source>
        <extracomment>%1 the value given to --address</extracomment>
        <translation>--address &quot;%1&quot;&#xa0;: une adresse s&apos;écrit en chiffres hexadécimaux 0-9 et A-F, comme 300</translation>
    </message>
    <message>
        <source>--irq &quot;%1&quot;: the levels are %2, or none</source>
        <extracomment>%1 the value given to --irq, %2 the levels, such as &quot;2, 3, 4&quot;; &quot;none&quot; is the value to type</extracomment>
        <translation>--irq &quot;%1&quot;&#xa0;: les niveaux sont %2, ou none</translation>
    </message>
    <message>
        <source>--filters &quot;%1&quot;: the filters are 1 to %2, separated by commas (such as 1,3), or none</source>
        <extracomment>%1 the value given to --filters, %2 the number of filters; &quot;none&quot; is the value to type</extracomment>
        <translation>--filters &quot;%1&quot;&#xa0;: les filtres vont de 1 à %2, séparés par des virgules (comme 1,3), ou none</translation>
    </message>
    <message>
        <source>--sheet: the file to write is missing</source>
        <translation>--sheet&#xa0;: le fichier à écrire manque</translation>
    </message>
    <message>
        <source>filter %1 (lever F%2)</source>
        <extracomment>How a reader hears a line of the filter switch; %1 the filter&apos;s number, %2 its lever&apos;s (F0 to F7)</extracomment>
        <translation>filtre %1 (levier F%2)</translation>
    </message>
    <message>
        <source>%1 settings.pdf</source>
        <extracomment>The file name the save box proposes; %1 the card&apos;s name</extracomment>
        <translation>Réglages %1.pdf</translation>
    </message>
    <message>
        <source>Save Settings Sheet</source>
        <extracomment>The save box&apos;s title</extracomment>
        <translation>Enregistrer la fiche de réglages</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <extracomment>The kind of file the save box offers</extracomment>
        <translation>Documents PDF</translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 the file&apos;s name</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <extracomment>%1 why, as the print system tells it</extracomment>
        <translation>Impossible d&apos;imprimer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About box&apos;s second line; %1 the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Shows how to set the switches and jumpers of the %1 relay and input card: its base address, its interrupt level and its input filters, before and after you install it.</source>
        <extracomment>%1 the card&apos;s name</extracomment>
        <translation>Montre comment régler les commutateurs et les cavaliers de la carte de relais et d&apos;entrées %1&#xa0;: son adresse de base, son niveau d&apos;interruption et ses filtres d&apos;entrée, avant et après son installation.</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 the program&apos;s name</extracomment>
        <translation>À propos de %1</translation>
    </message>
</context>
<context>
    <name>TOptionParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line; %1 is the option as given, such as &quot;--irq&quot;.</extracomment>
        <translation>Valeur manquante après &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line; %1 is the option as given, such as &quot;--version&quot;.</extracomment>
        <translation>Valeur inattendue après &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in the command line&apos;s help.</extracomment>
        <translation>Options&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Unknown option(s): %1.</source>
        <extracomment>A mistake on the command line; %1 is the unknown option, or the unknown options separated by commas.</extracomment>
        <translation>
            <numerusform>Option inconnue&#xa0;: %1.</numerusform>
            <numerusform>Options inconnues&#xa0;: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>the title of the window listing the installed cards; %1 is the card&apos;s name</extracomment>
        <translation>Cartes %1 installées</translation>
    </message>
</context>
<context>
    <name>TPdfPage</name>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Explanation</source>
        <extracomment>what a screen reader calls the text explaining the set-up window&apos;s choices</extracomment>
        <translation>Explication</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>the button that opens the set-up window before this one</extracomment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>the button that opens the set-up window after this one</extracomment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>the button that puts the set-up window away</extracomment>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>TPrinterPage</name>
    <message>
        <source>The printer cannot begin the page</source>
        <translation>L&apos;imprimante ne peut pas commencer la page</translation>
    </message>
</context>
<context>
    <name>TSettingsSheet</name>
    <message>
        <source>%1 settings</source>
        <extracomment>the sheet&apos;s title; %1 is the card&apos;s name</extracomment>
        <translation>Réglages de la carte %1</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>the day the sheet was made; %1 is the date, 2026-12-18</extracomment>
        <translation>Date&#xa0;: %1</translation>
    </message>
    <message>
        <source>Base address: %1 (hexadecimal)</source>
        <extracomment>%1 is the card&apos;s base address in hexadecimal, &quot;300&quot;</extracomment>
        <translation>Adresse de base&#xa0;: %1 (hexadécimal)</translation>
    </message>
    <message>
        <source>IRQ level: %1</source>
        <extracomment>the interrupt the card raises; %1 is the level as the jumper is labelled, &quot;IRQ5&quot;</extracomment>
        <translation>Niveau d&apos;IRQ&#xa0;: %1</translation>
    </message>
    <message>
        <source>IRQ level: none (every jumper open)</source>
        <translation>Niveau d&apos;IRQ&#xa0;: aucun (tous les cavaliers ouverts)</translation>
    </message>
    <message>
        <source>Filters on: none</source>
        <translation>Filtres activés&#xa0;: aucun</translation>
    </message>
    <message>
        <source>Filters on: %1</source>
        <extracomment>%1 lists the names of the filters switched on, separated by commas</extracomment>
        <translation>Filtres activés&#xa0;: %1</translation>
    </message>
    <message>
        <source>Every jumper open</source>
        <translation>Tous les cavaliers ouverts</translation>
    </message>
    <message>
        <source>at the top</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation>en haut</translation>
    </message>
    <message>
        <source>on the right</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation>à droite</translation>
    </message>
    <message>
        <source>on the left</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation>à gauche</translation>
    </message>
    <message>
        <source>Drawn as it sits on the card, upside down, its ON edge at the bottom.</source>
        <extracomment>how the address switch is drawn; ON is the word printed on the switch</extracomment>
        <translation>Dessiné tel qu&apos;il est monté sur la carte, à l&apos;envers, son bord ON en bas.</translation>
    </message>
    <message>
        <source>Drawn as it sits on the card, its ON edge %1.</source>
        <extracomment>how the address switch is drawn; ON is the word printed on the switch, %1 where that edge stands, &quot;at the top&quot;</extracomment>
        <translation>Dessiné tel qu&apos;il est monté sur la carte, son bord ON %1.</translation>
    </message>
    <message>
        <source>A white lever at the edge marked ON is on, at the other edge off; a red jumper is closed.</source>
        <extracomment>how to read the sheet&apos;s pictures; ON is the word printed on the switches</extracomment>
        <translation>Un levier blanc du côté marqué ON est en marche, de l&apos;autre côté à l&apos;arrêt&#xa0;; un cavalier rouge est fermé.</translation>
    </message>
    <message>
        <source>Machine:</source>
        <extracomment>a field filled in by hand: the computer the card is in</extracomment>
        <translation>Ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Card serial number:</source>
        <translation>Numéro de série de la carte&#xa0;:</translation>
    </message>
    <message>
        <source>Set by:</source>
        <extracomment>a field filled in by hand: who set the card</extracomment>
        <translation>Réglée par&#xa0;:</translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>a field filled in by hand: the day the card was set</extracomment>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: mémoire insuffisante</translation>
    </message>
    <message>
        <source>Cannot print %1: not enough memory</source>
        <extracomment>%1 is the sheet&apos;s title</extracomment>
        <translation>Impossible d&apos;imprimer %1&#xa0;: mémoire insuffisante</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>Stop</source>
        <extracomment>the button that stops a calibration run</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the button that starts a calibration run</extracomment>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>the program&apos;s calibration has no way to read the card; OnGetCalibString is the name of that handler</extracomment>
        <translation>Erreur&#xa0;: étalonnage commencé, mais OnGetCalibString n&apos;est pas affecté.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>the title of the message saying the calibration has no way to read the card</extracomment>
        <translation>OnGetCalibString non affecté</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <extracomment>no channel of the card&apos;s analogue-to-digital converter answered during calibration</extracomment>
        <translation>Panne totale du convertisseur A/N. La carte n&apos;est peut-être pas installée, ou elle l&apos;est à une autre adresse de base.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <extracomment>the title of the message saying no channel answered during calibration</extracomment>
        <translation>Panne totale du convertisseur A/N</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <extracomment>the technical-support window&apos;s title</extracomment>
        <translation>Assistance technique</translation>
    </message>
    <message>
        <source>How to reach technical support</source>
        <extracomment>what a screen reader calls the technical-support text</extracomment>
        <translation>Comment joindre l&apos;assistance technique</translation>
    </message>
</context>
<context>
    <name>TTextWindow</name>
    <message>
        <source>Close</source>
        <extracomment>the button that puts the window away</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Pas assez de minuteries disponibles</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>Jumper</source>
        <extracomment>what a screen reader calls a jumper picture that has no line named</extracomment>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Jumper for %1</source>
        <extracomment>what a screen reader calls a jumper picture; %1 is the line it sets, &quot;IRQ5&quot;</extracomment>
        <translation>Cavalier pour %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>Said on the command line after the program&apos;s name; %1 is the window system&apos;s own reason, in English.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot open a window: the display %1 does not answer</source>
        <extracomment>Said on the command line after the program&apos;s name; %1 is the display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre&#xa0;: l&apos;affichage %1 ne répond pas</translation>
    </message>
    <message>
        <source>cannot open a window: this Wayland session has no X11 display (XWayland), and the program needs one; --sheet writes the settings sheet without a window</source>
        <extracomment>Said on the command line after the program&apos;s name; --sheet is an option of the command line.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre&#xa0;: cette session Wayland n&apos;a pas d&apos;affichage X11 (XWayland), dont le programme a besoin&#xa0;; --sheet écrit la fiche de réglages sans fenêtre</translation>
    </message>
    <message>
        <source>cannot open a window: no display (DISPLAY is not set); --sheet writes the settings sheet without a window</source>
        <extracomment>Said on the command line after the program&apos;s name; DISPLAY is an environment variable, --sheet an option.</extracomment>
        <translation>impossible d&apos;ouvrir une fenêtre&#xa0;: aucun affichage (DISPLAY n&apos;est pas défini)&#xa0;; --sheet écrit la fiche de réglages sans fenêtre</translation>
    </message>
</context>
</TS>
