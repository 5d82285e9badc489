<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddressEntry</name>
    <message>
        <source>no hexadecimal digit: kept %1</source>
        <extracomment>the typed address held no digit; %1 is the address kept, &quot;300&quot;</extracomment>
        <translation>keine Hexadezimalziffer: %1 beibehalten</translation>
    </message>
    <message>
        <source>%1 has more than eight digits: set to %2</source>
        <extracomment>%1 is the typed address, %2 the address set instead</extracomment>
        <translation>%1 hat mehr als acht Ziffern: auf %2 gesetzt</translation>
    </message>
    <message>
        <source>%1 reads as a negative number: set to %2</source>
        <extracomment>%1 is the typed address, %2 the address set instead</extracomment>
        <translation>%1 ist eine negative Zahl: auf %2 gesetzt</translation>
    </message>
    <message>
        <source>%1 is below %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the lowest address, %3 the address set instead</extracomment>
        <translation>%1 liegt unter %2: auf %3 gesetzt</translation>
    </message>
    <message>
        <source>%1 is above %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the highest address, %3 the address set instead</extracomment>
        <translation>%1 liegt über %2: auf %3 gesetzt</translation>
    </message>
    <message>
        <source>%1 is not a multiple of %2: set to %3</source>
        <extracomment>%1 is the typed address, %2 the step between addresses, %3 the address set instead</extracomment>
        <translation>%1 ist kein Vielfaches von %2: auf %3 gesetzt</translation>
    </message>
    <message>
        <source>pasted text cleaned to %1</source>
        <extracomment>%1 is the address the pasted text was cleaned to</extracomment>
        <translation>eingefügter Text bereinigt zu %1</translation>
    </message>
    <message>
        <source>leading zeros dropped: %1</source>
        <extracomment>%1 is the address without its leading zeros</extracomment>
        <translation>führende Nullen entfernt: %1</translation>
    </message>
</context>
<context>
    <name>ClashCheck</name>
    <message numerus="yes">
        <source>%1 is reserved by the firmware for %n board device(s) (%2) on this computer</source>
        <extracomment>%1 a port range, %2 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>%1 ist auf diesem Computer von der Firmware für %n Mainboard-Gerät (%2) reserviert</numerusform>
            <numerusform>%1 ist auf diesem Computer von der Firmware für %n Mainboard-Geräte (%2) reserviert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is reserved by the firmware on this computer</source>
        <translation>%1 ist auf diesem Computer von der Firmware reserviert</translation>
    </message>
    <message numerus="yes">
        <source>%1 is used by %2 and reserved by the firmware for %n board device(s) (%3) on this computer</source>
        <extracomment>%1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>%1 wird auf diesem Computer von %2 belegt und ist von der Firmware für %n Mainboard-Gerät (%3) reserviert</numerusform>
            <numerusform>%1 wird auf diesem Computer von %2 belegt und ist von der Firmware für %n Mainboard-Geräte (%3) reserviert</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is used by %2 and reserved by the firmware on this computer</source>
        <translation>%1 wird auf diesem Computer von %2 belegt und ist von der Firmware reserviert</translation>
    </message>
    <message>
        <source>%1 is used by %2 on this computer</source>
        <extracomment>%1 a port range, %2 the devices using it</extracomment>
        <translation>%1 wird auf diesem Computer von %2 belegt</translation>
    </message>
    <message numerus="yes">
        <source>address %1 reserved by the firmware for %n board device(s) (%2)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>Adresse %1 von der Firmware für %n Mainboard-Gerät (%2) reserviert</numerusform>
            <numerusform>Adresse %1 von der Firmware für %n Mainboard-Geräte (%2) reserviert</numerusform>
        </translation>
    </message>
    <message>
        <source>address %1 reserved by the firmware</source>
        <extracomment>A finding on the settings sheet; %1 a port range</extracomment>
        <translation>Adresse %1 von der Firmware reserviert</translation>
    </message>
    <message numerus="yes">
        <source>address %1 used by %2 and reserved by the firmware for %n board device(s) (%3)</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it, %3 the board devices&apos; names</extracomment>
        <translation>
            <numerusform>Adresse %1 von %2 belegt und von der Firmware für %n Mainboard-Gerät (%3) reserviert</numerusform>
            <numerusform>Adresse %1 von %2 belegt und von der Firmware für %n Mainboard-Geräte (%3) reserviert</numerusform>
        </translation>
    </message>
    <message>
        <source>address %1 used by %2 and reserved by the firmware</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it</extracomment>
        <translation>Adresse %1 von %2 belegt und von der Firmware reserviert</translation>
    </message>
    <message>
        <source>address %1 used by %2</source>
        <extracomment>A finding on the settings sheet; %1 a port range, %2 the devices using it</extracomment>
        <translation>Adresse %1 von %2 belegt</translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) is free</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on</extracomment>
        <translation>IRQ %1 (auf diesem Computer IRQ %2) ist frei</translation>
    </message>
    <message>
        <source>IRQ %1 is free on this computer</source>
        <translation>IRQ %1 ist auf diesem Computer frei</translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) is used by %3</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on, %3 the devices using it</extracomment>
        <translation>IRQ %1 (auf diesem Computer IRQ %2) wird von %3 belegt</translation>
    </message>
    <message>
        <source>IRQ %1 is used by %2 on this computer</source>
        <extracomment>%1 the card&apos;s interrupt level, %2 the devices using it</extracomment>
        <translation>IRQ %1 wird auf diesem Computer von %2 belegt</translation>
    </message>
    <message>
        <source>IRQ %1 (IRQ %2 on this computer) used by %3</source>
        <extracomment>A finding on the settings sheet; %1 the card&apos;s interrupt level, %2 the computer&apos;s line it arrives on, %3 the devices using it</extracomment>
        <translation>IRQ %1 (auf diesem Computer IRQ %2) von %3 belegt</translation>
    </message>
    <message>
        <source>IRQ %1 used by %2</source>
        <extracomment>A finding on the settings sheet; %1 the card&apos;s interrupt level, %2 the devices using it</extracomment>
        <translation>IRQ %1 von %2 belegt</translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: run as administrator to check the addresses</source>
        <translation>Freie Adressen: nicht feststellbar: zum Prüfen der Adressen als Administrator starten</translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: %1 lists no ports</source>
        <extracomment>%1 the kernel&apos;s table of ports, such as /proc/ioports</extracomment>
        <translation>Freie Adressen: nicht feststellbar: %1 führt keine Ports auf</translation>
    </message>
    <message>
        <source>Free addresses: cannot tell: %1 cannot be read</source>
        <extracomment>%1 the kernel&apos;s table of ports, such as /proc/ioports</extracomment>
        <translation>Freie Adressen: nicht feststellbar: %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>Free IRQ levels: cannot tell: this computer shows no ISA interrupt controller</source>
        <translation>Freie IRQ-Nummern: nicht feststellbar: dieser Computer zeigt keinen ISA-Interrupt-Controller</translation>
    </message>
    <message>
        <source>Free IRQ levels: cannot tell: %1 cannot be read</source>
        <extracomment>%1 the kernel&apos;s table of interrupts, such as /proc/interrupts</extracomment>
        <translation>Freie IRQ-Nummern: nicht feststellbar: %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>%1: not checked (run as administrator)</source>
        <extracomment>%1 a port range; said of each address once the reason (run as administrator) has been told in full</extracomment>
        <translation>%1: nicht geprüft (als Administrator starten)</translation>
    </message>
    <message>
        <source>%1 was not checked: run as administrator to check the address</source>
        <extracomment>%1 a port range</extracomment>
        <translation>%1 wurde nicht geprüft: zum Prüfen der Adresse als Administrator starten</translation>
    </message>
    <message>
        <source>%1 is free on this computer</source>
        <extracomment>%1 a port range</extracomment>
        <translation>%1 ist auf diesem Computer frei</translation>
    </message>
    <message>
        <source>Free addresses: none</source>
        <translation>Freie Adressen: keine</translation>
    </message>
    <message>
        <source>Free addresses: %1</source>
        <extracomment>%1 runs of base addresses, such as &quot;100-2F4, 300-374&quot;</extracomment>
        <translation>Freie Adressen: %1</translation>
    </message>
    <message>
        <source>Free IRQ levels: none</source>
        <translation>Freie IRQ-Nummern: keine</translation>
    </message>
    <message>
        <source>Free IRQ levels: %1</source>
        <extracomment>%1 interrupt levels, such as &quot;2, 3, 5, 10&quot;</extracomment>
        <translation>Freie IRQ-Nummern: %1</translation>
    </message>
    <message>
        <source>address and IRQ free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation>Adresse und IRQ frei</translation>
    </message>
    <message>
        <source>address free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation>Adresse frei</translation>
    </message>
    <message>
        <source>IRQ free</source>
        <extracomment>A finding on the settings sheet</extracomment>
        <translation>IRQ frei</translation>
    </message>
    <message>
        <source>address not checked</source>
        <extracomment>Said on the settings sheet after the findings</extracomment>
        <translation>Adresse nicht geprüft</translation>
    </message>
    <message>
        <source>IRQ not checked</source>
        <extracomment>Said on the settings sheet after the findings</extracomment>
        <translation>IRQ nicht geprüft</translation>
    </message>
    <message>
        <source>Checked on this computer, %1: %2</source>
        <extracomment>%1 the date, %2 the findings, such as &quot;address free, IRQ 7 used by parport0&quot;</extracomment>
        <translation>Geprüft auf diesem Computer am %1: %2</translation>
    </message>
    <message>
        <source>Checked on %1, %2: %3</source>
        <extracomment>%1 the computer&apos;s name, %2 the date, %3 the findings, such as &quot;address free, IRQ 7 used by parport0&quot;</extracomment>
        <translation>Geprüft auf %1 am %2: %3</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Shows the %1 relay and input card and how to set its address switch,
interrupt jumpers and filter switch.</source>
        <extracomment>The --help&apos;s first paragraph, %1 the card&apos;s name; keep its lines within 80 columns</extracomment>
        <translation>Zeigt die Relais- und Eingangskarte %1 und wie ihr Adress-DIP-Schalter,
ihre Interrupt-Steckbrücken und ihr Filter-DIP-Schalter eingestellt werden.</translation>
    </message>
    <message>
        <source>Values are taken as given, spaces around them aside. One that is empty or
holds a character the option does not take ends the program with a message,
where the window&apos;s address box would drop the character: a slip such as
--address 0x300 or -5 stops instead of setting another address. An address
is then set as if typed: 123 becomes 120, and a line says so.</source>
        <extracomment>A --help paragraph; keep its lines within 80 columns</extracomment>
        <translation>Werte gelten so, wie sie angegeben sind, bis auf Leerzeichen davor und danach.
Ein leerer Wert oder einer mit einem Zeichen, das die Option nicht annimmt,
beendet das Programm mit einer Meldung, wo das Adressfeld des Fensters das
Zeichen verwerfen würde: Ein Versehen wie --address 0x300 oder -5 bricht ab,
statt eine andere Adresse einzustellen. Eine Adresse wird dann wie eingetippt
eingestellt: Aus 123 wird 120, und eine Zeile meldet das.</translation>
    </message>
    <message>
        <source>On a Wayland session the program runs on X11 (XWayland, Qt&apos;s xcb platform):
it places its windows at screen positions, which Wayland does not allow.
Setting QT_QPA_PLATFORM chooses another platform.</source>
        <extracomment>A --help paragraph; keep its lines within 80 columns</extracomment>
        <translation>In einer Wayland-Sitzung läuft das Programm unter X11 (XWayland, die
xcb-Plattform von Qt): Es setzt seine Fenster an feste Bildschirmpositionen,
was Wayland nicht erlaubt. Mit QT_QPA_PLATFORM wählen Sie eine andere
Plattform.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; is given more than once.</source>
        <extracomment>%1 an option&apos;s name, such as address</extracomment>
        <translation>&apos;--%1&apos; ist mehrfach angegeben.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--%1&apos; (found the option &apos;%2&apos;).</source>
        <extracomment>%1 an option&apos;s name, such as address; %2 the option given in its value&apos;s place</extracomment>
        <translation>Wert nach &apos;--%1&apos; fehlt (dort steht die Option &apos;%2&apos;).</translation>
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
        <translation>Exit-Status:
  0  das Fenster wurde geschlossen, oder das Verlangte wurde gedruckt oder
     geschrieben
  %1  das Einstellungsblatt ließ sich nicht schreiben oder drucken, oder kein
     Fenster ließ sich öffnen
  %2  ein Aufruffehler: eine unbekannte Option, ein fehlender Wert, eine
     doppelt angegebene Option oder ein Wert, den die Einstellungen nicht
     annehmen
</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <extracomment>The first line of --help; %1 the program as it was started</extracomment>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for more information.</source>
        <extracomment>Ends a message about a mistake on the command line; %1 the program as it was started</extracomment>
        <translation>Weitere Informationen mit &apos;%1 --help&apos;.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe und endet.</translation>
    </message>
    <message>
        <source>Shows the program&apos;s version and ends.</source>
        <translation>Zeigt die Version des Programms und endet.</translation>
    </message>
    <message>
        <source>Starts with this base address: hexadecimal digits alone (300, not 0x300), set as if typed (100 to 3FC, in steps of 4).</source>
        <translation>Startet mit dieser Basisadresse: nur Hexadezimalziffern (300, nicht 0x300), eingestellt wie eingetippt (100 bis 3FC, in Schritten von 4).</translation>
    </message>
    <message>
        <source>hex</source>
        <extracomment>The value&apos;s name in --help: --address &lt;hex&gt;</extracomment>
        <translation>hex</translation>
    </message>
    <message>
        <source>Starts with this IRQ level: 2 to 7, 10, 11, 12, 14, 15, or none.</source>
        <translation>Startet mit dieser IRQ-Nummer: 2 bis 7, 10, 11, 12, 14, 15 oder none.</translation>
    </message>
    <message>
        <source>level</source>
        <extracomment>The value&apos;s name in --help: --irq &lt;level&gt;</extracomment>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Starts with these manual filters on: 1 to 8, comma-separated, or none.</source>
        <translation>Schaltet beim Start diese manuellen Eingangsfilter ein: 1 bis 8, durch Kommas getrennt, oder none.</translation>
    </message>
    <message>
        <source>list</source>
        <extracomment>The value&apos;s name in --help: --filters &lt;list&gt;</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Writes the settings sheet to this PDF file and ends.</source>
        <translation>Schreibt das Einstellungsblatt in diese PDF-Datei und endet.</translation>
    </message>
    <message>
        <source>file.pdf</source>
        <extracomment>The value&apos;s name in --help: --sheet &lt;file.pdf&gt;</extracomment>
        <translation>datei.pdf</translation>
    </message>
    <message>
        <source>Prints the settings sheet on the default printer and ends.</source>
        <translation>Druckt das Einstellungsblatt auf dem Standarddrucker und endet.</translation>
    </message>
    <message>
        <source>Prints the settings sheet on this printer (a print queue&apos;s name, as lpstat -p lists them) and ends.</source>
        <translation>Druckt das Einstellungsblatt auf diesem Drucker (Name einer Druckwarteschlange, wie lpstat -p sie auflistet) und endet.</translation>
    </message>
    <message>
        <source>queue</source>
        <extracomment>The value&apos;s name in --help: --printer &lt;queue&gt;, a print queue&apos;s name</extracomment>
        <translation>Warteschlange</translation>
    </message>
    <message>
        <source>Prints the base addresses and IRQ levels free on this computer, and whether --address and --irq are, and ends.</source>
        <translation>Gibt die auf diesem Computer freien Basisadressen und IRQ-Nummern aus, dazu, ob --address und --irq frei sind, und endet.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 an argument given beside the options</extracomment>
        <translation>Unerwartetes Argument &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;--printer&apos;: the printer&apos;s name is missing.</source>
        <translation>&apos;--printer&apos;: der Name des Druckers fehlt.</translation>
    </message>
    <message>
        <source>&apos;--filters&apos; with &apos;--free&apos; needs &apos;--sheet&apos;: only the address and the IRQ level are checked against this computer.</source>
        <translation>&apos;--filters&apos; mit &apos;--free&apos; erfordert &apos;--sheet&apos;: nur Adresse und IRQ-Nummer werden mit diesem Computer abgeglichen.</translation>
    </message>
</context>
<context>
    <name>FileReplace</name>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>HighlightKind</name>
    <message>
        <source>&amp;Options</source>
        <extracomment>the main window&apos;s menu of the circles on the card&apos;s options</extracomment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <extracomment>the main window&apos;s menu of the circles on the card&apos;s settings</extracomment>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Calibration</source>
        <extracomment>the main window&apos;s menu of the circles on calibrating the card</extracomment>
        <translation>&amp;Kalibrierung</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
</context>
<context>
    <name>MainForm.About1</name>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Über</translation>
    </message>
</context>
<context>
    <name>MainForm.BaseEdit</name>
    <message>
        <source>Base address (hexadecimal)</source>
        <translation>Basisadresse (hexadezimal)</translation>
    </message>
</context>
<context>
    <name>MainForm.BaseHighlight</name>
    <message>
        <source>&amp;Base Address</source>
        <translation>&amp;Basisadresse</translation>
    </message>
</context>
<context>
    <name>MainForm.BasePanel</name>
    <message>
        <source>Enter the base address(in hex, from 100 to 3FC) on the top, then set the card&apos;s address switch to match the one on the bottom.</source>
        <translation>Geben Sie oben die Basisadresse ein (hexadezimal, 100 bis 3FC) und stellen Sie dann den Adress-DIP-Schalter der Karte wie unten gezeigt ein.</translation>
    </message>
</context>
<context>
    <name>MainForm.Exit2</name>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>MainForm.File1</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck0</name>
    <message>
        <source>Filter 1</source>
        <translation>Filter 1</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck1</name>
    <message>
        <source>Filter 2</source>
        <translation>Filter 2</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck2</name>
    <message>
        <source>Filter 3</source>
        <translation>Filter 3</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck3</name>
    <message>
        <source>Filter 4</source>
        <translation>Filter 4</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck4</name>
    <message>
        <source>Filter 5</source>
        <translation>Filter 5</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck5</name>
    <message>
        <source>Filter 6</source>
        <translation>Filter 6</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck6</name>
    <message>
        <source>Filter 7</source>
        <translation>Filter 7</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterCheck7</name>
    <message>
        <source>Filter 8</source>
        <translation>Filter 8</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterDips</name>
    <message>
        <source>Filter switch</source>
        <translation>Filter-DIP-Schalter</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterHighlight</name>
    <message>
        <source>Manual &amp;Filter Selection</source>
        <translation>Manuelle &amp;Filterauswahl</translation>
    </message>
</context>
<context>
    <name>MainForm.FilterPanel</name>
    <message>
        <source>Select which manual filters to enable, then set the card&apos;s filter switch to match the one on the right.</source>
        <translation>Wählen Sie die manuellen Eingangsfilter aus und stellen Sie den Filter-DIP-Schalter der Karte wie rechts gezeigt ein.</translation>
    </message>
    <message>
        <source>Filters must be selected for AC inputs. They are also valuable with slow DC inputs in a noisy environment.</source>
        <translation>Wechselspannungseingänge brauchen Filter. Auch bei langsamen Gleichspannungseingängen in gestörter Umgebung helfen sie.</translation>
    </message>
</context>
<context>
    <name>MainForm.Help1</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>MainForm.Howtousethisprogram1</name>
    <message>
        <source>H&amp;ow to use this program</source>
        <translation>&amp;Bedienung dieses Programms</translation>
    </message>
</context>
<context>
    <name>MainForm.IRQBox</name>
    <message>
        <source>IRQ level</source>
        <translation>IRQ-Nummer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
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
        <translation>&amp;IRQ-Nummer</translation>
    </message>
</context>
<context>
    <name>MainForm.IRQPanel</name>
    <message>
        <source>Set these jumpers to specify what IRQ the card generates interrupts on, so that software can handle a timeout without the relay getting triggered. If set to &quot;None&quot;, no interrupts will be generated.</source>
        <translation>Mit diesen Steckbrücken legen Sie fest, auf welchem IRQ die Karte Interrupts auslöst, damit die Software eine Zeitüberschreitung behandeln kann, ohne dass das Relais anspricht. Bei „Keine“ gibt es keine Interrupts.</translation>
    </message>
</context>
<context>
    <name>MainForm.Print1</name>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
</context>
<context>
    <name>MainForm.PrintPreview1</name>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
</context>
<context>
    <name>MainForm.SaveSettingsSheet1</name>
    <message>
        <source>&amp;Save Settings Sheet...</source>
        <translation>Einstellungsblatt &amp;speichern...</translation>
    </message>
</context>
<context>
    <name>MainForm.SetSup</name>
    <message>
        <source>Monday to Friday, 8 a.m. to 5 p.m. Central time, at (555) 555-0142,</source>
        <translation>montags bis freitags von 8 bis 17 Uhr (US-Zentralzeit) unter (555) 555-0142</translation>
    </message>
</context>
<context>
    <name>MainForm.TechnicalSupport1</name>
    <message>
        <source>&amp;Technical Support</source>
        <translation>&amp;Technischer Support</translation>
    </message>
</context>
<context>
    <name>MemoryRunningOut</name>
    <message>
        <source>Not enough memory.</source>
        <extracomment>Said on the command line after the program&apos;s name, as the program ends for want of memory.</extracomment>
        <translation>Nicht genügend Arbeitsspeicher.</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Print Preview: %1</source>
        <extracomment>The print preview window&apos;s title; %1 is the document&apos;s title.</extracomment>
        <translation>Druckvorschau: %1</translation>
    </message>
</context>
<context>
    <name>PrintSystem</name>
    <message>
        <source>the print system refused</source>
        <extracomment>Why printing failed, where the print system gave no reason; follows &quot;Cannot print: &quot;.</extracomment>
        <translation>das Drucksystem hat abgelehnt</translation>
    </message>
    <message>
        <source>the print system (CUPS at %1) does not answer</source>
        <extracomment>Why printing failed; %1 is the print service&apos;s address. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>das Drucksystem (CUPS unter %1) antwortet nicht</translation>
    </message>
    <message>
        <source>the print system (CUPS at %1) is not running</source>
        <extracomment>Why printing failed; %1 is the print service&apos;s address. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>das Drucksystem (CUPS unter %1) läuft nicht</translation>
    </message>
    <message>
        <source>the print system does not answer (%1)</source>
        <extracomment>Why printing failed; %1 is the print system&apos;s own reason. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>das Drucksystem antwortet nicht (%1)</translation>
    </message>
    <message>
        <source>Cannot print on %1: %2</source>
        <extracomment>%1 is the printer&apos;s name, %2 the reason, a clause such as &quot;the print system refused&quot;.</extracomment>
        <translation>Drucken auf %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>Cannot print: no printer is set up on this computer.</source>
        <translation>Drucken nicht möglich: auf diesem Computer ist kein Drucker eingerichtet.</translation>
    </message>
    <message>
        <source>Cannot print: %1.</source>
        <extracomment>%1 is the reason, a clause such as &quot;the print system (CUPS at /run/cups/cups.sock) is not running&quot;.</extracomment>
        <translation>Drucken nicht möglich: %1.</translation>
    </message>
    <message>
        <source>no printer is set up on this computer</source>
        <extracomment>Why printing failed; follows &quot;Cannot print: &quot;.</extracomment>
        <translation>auf diesem Computer ist kein Drucker eingerichtet</translation>
    </message>
    <message>
        <source>no printer is chosen as the default: name one with --printer</source>
        <extracomment>Why printing failed; follows &quot;Cannot print: &quot;. --printer is an option of the command line.</extracomment>
        <translation>kein Standarddrucker festgelegt: nennen Sie einen mit --printer</translation>
    </message>
    <message>
        <source>there is no printer %1</source>
        <extracomment>Why printing failed; %1 is the printer&apos;s name as given. Follows &quot;Cannot print: &quot;.</extracomment>
        <translation>es gibt keinen Drucker %1</translation>
    </message>
</context>
<context>
    <name>SettingWords</name>
    <message>
        <source>Jumper closed</source>
        <extracomment>a jumper with no line named</extracomment>
        <translation>Steckbrücke geschlossen</translation>
    </message>
    <message>
        <source>Jumper open</source>
        <translation>Steckbrücke offen</translation>
    </message>
    <message>
        <source>Jumper for %1 closed</source>
        <extracomment>%1 is the line the jumper sets, &quot;IRQ5&quot;</extracomment>
        <translation>Steckbrücke für %1 geschlossen</translation>
    </message>
    <message>
        <source>Jumper for %1 open</source>
        <translation>Steckbrücke für %1 offen</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>a range of neighbouring switch or jumper lines, &quot;A2 to A7&quot;</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1: all on</source>
        <extracomment>what a switch shows; %1 is the switch</extracomment>
        <translation>%1: alle ein</translation>
    </message>
    <message>
        <source>%1: all off</source>
        <extracomment>what a switch shows; %1 is the switch</extracomment>
        <translation>%1: alle aus</translation>
    </message>
    <message>
        <source>%1: %2 off</source>
        <extracomment>what a single switch shows; %1 is the switch, %2 its line, &quot;F2&quot;</extracomment>
        <translation>%1: %2 aus</translation>
    </message>
    <message>
        <source>%1: %2 on</source>
        <extracomment>what a single switch shows; %1 is the switch, %2 its line, &quot;F2&quot;</extracomment>
        <translation>%1: %2 ein</translation>
    </message>
    <message>
        <source>%1: %2 on, the rest off</source>
        <extracomment>what a switch shows; %1 is the switch, %2 the lines that are on, &quot;F0, F2 and F5&quot;</extracomment>
        <translation>%1: %2 ein, die übrigen aus</translation>
    </message>
    <message>
        <source>%1: %2 on, %3 off</source>
        <extracomment>what a switch shows; %1 is the switch, %2 the lines that are on, %3 those that are off, &quot;A2 to A7&quot;, &quot;A8 and A9&quot;</extracomment>
        <translation>%1: %2 ein, %3 aus</translation>
    </message>
    <message>
        <source>%1, the others open</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ5 closed&quot;</extracomment>
        <translation>%1, die anderen offen</translation>
    </message>
    <message>
        <source>%1, the others closed</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ5 open&quot;</extracomment>
        <translation>%1, die anderen geschlossen</translation>
    </message>
    <message>
        <source>%1, %2 closed, the rest open</source>
        <extracomment>what a row of jumpers shows; %1 is the jumper itself, &quot;Jumper for IRQ3 open&quot;, %2 the closed ones, &quot;IRQ5&quot;</extracomment>
        <translation>%1, %2 geschlossen, die übrigen offen</translation>
    </message>
    <message>
        <source>Left and Right mark a lever, Space flips it</source>
        <extracomment>how the keys work a switch picture; the keys&apos; names as the keyboard reads them</extracomment>
        <translation>Pfeil links und Pfeil rechts wählen einen Hebel, die Leertaste schaltet ihn um</translation>
    </message>
    <message>
        <source>Left and Right mark a jumper, Space closes or opens it</source>
        <extracomment>how the keys work a row of jumper pictures; the keys&apos; names as the keyboard reads them</extracomment>
        <translation>Pfeil links und Pfeil rechts wählen eine Steckbrücke, die Leertaste schließt oder öffnet sie</translation>
    </message>
</context>
<context>
    <name>SupportTexts</name>
    <message>
        <source>Display %1 Cards Installed</source>
        <extracomment>File menu entry that opens the list of the cards found in this computer; %1 is the card&apos;s name</extracomment>
        <translation>Installierte %1-Karten anzeigen</translation>
    </message>
    <message>
        <source>No %1 Series Card Found</source>
        <extracomment>the main window&apos;s header when no card was found; %1 is the card&apos;s name</extracomment>
        <translation>Keine Karte der Serie %1 gefunden</translation>
    </message>
    <message>
        <source>No %1 Found</source>
        <translation>Keine %1 gefunden</translation>
    </message>
    <message>
        <source>%1 Series Settings Program</source>
        <extracomment>the main window&apos;s header; %1 is the card&apos;s name</extracomment>
        <translation>Einstellprogramm für die Serie %1</translation>
    </message>
    <message>
        <source>%1 Settings Program</source>
        <translation>Einstellprogramm für %1</translation>
    </message>
    <message>
        <source>%1 %2 Series Settings Program</source>
        <extracomment>the instructions&apos; title; %1 is the company, %2 the card&apos;s name</extracomment>
        <translation>Einstellprogramm für die Serie %1 %2</translation>
    </message>
    <message>
        <source>%1 %2 Settings Program</source>
        <extracomment>the instructions&apos; title; %1 is the company, %2 the card&apos;s name</extracomment>
        <translation>Einstellprogramm für %1 %2</translation>
    </message>
    <message>
        <source>This program will help you configure the option jumpers and settings associated with this product.</source>
        <translation>Dieses Programm hilft Ihnen, die Steckbrücken und Einstellungen dieses Produkts festzulegen.</translation>
    </message>
    <message>
        <source>You should have the product in-hand when first using this program.</source>
        <translation>Halten Sie das Produkt bereit, wenn Sie dieses Programm zum ersten Mal benutzen.</translation>
    </message>
    <message>
        <source>%1 provide information on configuring jumpers and switches.</source>
        <extracomment>%1 is &quot;Yellow circles&quot;, in yellow and bold</extracomment>
        <translation>%1 zeigen, wie Steckbrücken und Schalter eingestellt werden.</translation>
    </message>
    <message>
        <source>Yellow circles</source>
        <translation>Gelbe Kreise</translation>
    </message>
    <message>
        <source>%1 are informational only.</source>
        <extracomment>%1 is &quot;Blue circles&quot;, in blue and bold</extracomment>
        <translation>%1 dienen nur der Information.</translation>
    </message>
    <message>
        <source>Blue circles</source>
        <translation>Blaue Kreise</translation>
    </message>
    <message>
        <source>They provide information on standard and optional features of the product family.</source>
        <translation>Sie informieren über Standard- und Zusatzfunktionen der Produktfamilie.</translation>
    </message>
    <message>
        <source>setup circles</source>
        <translation>Einrichtungskreise</translation>
    </message>
    <message>
        <source>calibration circles</source>
        <translation>Kalibrierkreise</translation>
    </message>
    <message>
        <source>%1 handle calibration and types of configuration that require actually controlling the hardware device.</source>
        <extracomment>%1 is &quot;Red circles&quot;, in red and bold</extracomment>
        <translation>%1 betreffen die Kalibrierung und Einstellungen, für die die Hardware tatsächlich angesteuert werden muss.</translation>
    </message>
    <message>
        <source>Red circles</source>
        <translation>Rote Kreise</translation>
    </message>
    <message>
        <source>Run this settings program again once the card is installed.</source>
        <translation>Starten Sie dieses Einstellprogramm erneut, sobald die Karte eingebaut ist.</translation>
    </message>
    <message>
        <source>Repeat the %1 (using the same settings) to configure this program, then perform the %2.</source>
        <extracomment>%1 is &quot;setup circles&quot; in yellow, %2 &quot;calibration circles&quot; in red</extracomment>
        <translation>Gehen Sie die %1 mit denselben Einstellungen erneut durch, um dieses Programm einzurichten, und danach die %2.</translation>
    </message>
    <message>
        <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3.</source>
        <extracomment>the kinds of popup, each in its circles&apos; colour: %1 &quot;setup&quot;, %2 &quot;features&quot;, %3 &quot;calibration&quot;</extracomment>
        <translation>Zeigen Sie mit der Maus auf die Markierungskreise, um Einstell- oder Infofenster zu %1, %2 und %3 zu sehen.</translation>
    </message>
    <message>
        <source>setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>features</source>
        <translation>Funktionen</translation>
    </message>
    <message>
        <source>calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>Click a highlight circle to make its popup remain on-screen.</source>
        <translation>Klicken Sie auf einen Markierungskreis, damit sein Fenster geöffnet bleibt.</translation>
    </message>
    <message>
        <source>You can have all or as many of these popups onscreen at the same time as you desire.</source>
        <translation>Sie können beliebig viele dieser Fenster gleichzeitig geöffnet haben, auch alle.</translation>
    </message>
    <message>
        <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
        <extracomment>%1 is &quot;Note:&quot; in large bold letters, %2 a dash</extracomment>
        <translation>%1 Stellen Sie die Steckbrücken für jede Optionsgruppe ein %2 die Einstellungen sind für jeden Port gleich; dieses Programm zeigt die Einrichtung nur einmal, Sie müssen sie aber für jede Optionsgruppe Ihres Geräts vornehmen.</translation>
    </message>
    <message>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>To see a list of %1 cards installed, click &quot;%2&quot; under the File menu.</source>
        <extracomment>%1 is the card&apos;s name, %2 the File menu&apos;s entry that lists the cards</extracomment>
        <translation>Eine Liste der installierten %1-Karten erhalten Sie im Menü „Datei“ mit „%2“.</translation>
    </message>
    <message>
        <source>There are several ways to get technical support.</source>
        <translation>Technischen Support erhalten Sie auf mehreren Wegen.</translation>
    </message>
    <message>
        <source>First and fastest is to skim the relevant sections of the manual.</source>
        <translation>Am schnellsten ist es, zuerst die passenden Abschnitte des Handbuchs durchzusehen.</translation>
    </message>
    <message>
        <source>However, some questions require personal assistance, and %1 stands ready to provide that help.</source>
        <extracomment>%1 is the company</extracomment>
        <translation>Manche Fragen erfordern jedoch persönliche Unterstützung, und %1 hilft Ihnen dabei gern.</translation>
    </message>
    <message>
        <source>You can call us %1 for any of your product questions.</source>
        <extracomment>%1 says how to call, as the product&apos;s settings put it (for instance &quot;toll-free at 1-800-...&quot;)</extracomment>
        <translation>Bei allen Fragen zum Produkt erreichen Sie uns %1.</translation>
    </message>
    <message>
        <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
        <extracomment>%1 is the company</extracomment>
        <translation>Damit wir Ihnen so gut und so schnell wie möglich helfen können, sitzen Sie beim Anruf bitte an Ihrem Computer und halten Sie das Produkthandbuch von %1 und die Software-Master-CD bereit.</translation>
    </message>
</context>
<context>
    <name>SupportWindows</name>
    <message>
        <source>No Card Found</source>
        <extracomment>the list of installed cards when it has none</extracomment>
        <translation>Keine Karte gefunden</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>TBaseAddress</name>
    <message>
        <source>Address line %1: ON</source>
        <extracomment>the hint over an address switch&apos;s lever; %1 is its address line, &quot;A9&quot;</extracomment>
        <translation>Adressleitung %1: ON</translation>
    </message>
    <message>
        <source>Address line %1: OFF</source>
        <translation>Adressleitung %1: OFF</translation>
    </message>
    <message>
        <source>Address switch</source>
        <extracomment>what a screen reader calls the picture of the switch that sets the card&apos;s base address</extracomment>
        <translation>Adress-DIP-Schalter</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>the address switch named with the address it sets; %1 is the switch&apos;s name, %2 the address in hexadecimal, &quot;300&quot;</extracomment>
        <translation>%1 für %2</translation>
    </message>
</context>
<context>
    <name>TCalibSetList</name>
    <message>
        <source>No more than %1 calibration sets</source>
        <extracomment>%1 is the most calibration sets the program takes</extracomment>
        <translation>Höchstens %1 Kalibriersätze</translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <extracomment>%1 is the position asked for</extracomment>
        <translation>Listenindex außerhalb des Bereichs (%1)</translation>
    </message>
    <message>
        <source>Calibration set %1 has %2 channel lines; a run needs %3</source>
        <extracomment>%1 is the calibration set&apos;s number, %2 how many channel lines it has, %3 how many a run needs</extracomment>
        <translation>Kalibriersatz %1 hat %2 Kanalzeilen; ein Durchlauf braucht %3</translation>
    </message>
    <message>
        <source>Channel %1	%2</source>
        <extracomment>a line of the calibration list; %1 is the channel&apos;s number, %2 what was read on it</extracomment>
        <translation>Kanal %1	%2</translation>
    </message>
</context>
<context>
    <name>TComputerResources</name>
    <message>
        <source>an unnamed device</source>
        <extracomment>A device that holds I/O ports but that the computer&apos;s kernel lists without a name; stands where a sentence names the devices using the card&apos;s ports.</extracomment>
        <translation>einem unbenannten Gerät</translation>
    </message>
</context>
<context>
    <name>TDipSwitch</name>
    <message>
        <source>Switch %1</source>
        <extracomment>a lever of a switch that has no name of its own; %1 is its number from 1</extracomment>
        <translation>Hebel %1</translation>
    </message>
    <message>
        <source>%1: ON</source>
        <extracomment>the hint over a switch&apos;s lever; %1 is the lever&apos;s name</extracomment>
        <translation>%1: ON</translation>
    </message>
    <message>
        <source>%1: OFF</source>
        <translation>%1: OFF</translation>
    </message>
    <message>
        <source>DIP switch</source>
        <extracomment>what a screen reader calls a switch picture that has no name of its own</extracomment>
        <translation>DIP-Schalter</translation>
    </message>
</context>
<context>
    <name>THelpForm</name>
    <message>
        <source>Instructions for Settings utility</source>
        <extracomment>the instructions window&apos;s title</extracomment>
        <translation>Anleitung zum Programm Settings</translation>
    </message>
    <message>
        <source>How to use this program</source>
        <extracomment>the heading over the instructions</extracomment>
        <translation>So bedienen Sie dieses Programm</translation>
    </message>
    <message>
        <source>Instructions</source>
        <extracomment>what a screen reader calls the instructions&apos; text</extracomment>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the button that closes the instructions and opens the first set-up window</extracomment>
        <translation>Starten</translation>
    </message>
</context>
<context>
    <name>TJPEGImage</name>
    <message>
        <source>JPEG error: %1</source>
        <extracomment>%1 is why the picture cannot be shown, such as &quot;Not a JPEG file: starts with 0x47 0x49&quot; (the decoder&apos;s own words, in English) or &quot;empty image data&quot;.</extracomment>
        <translation>JPEG-Fehler: %1</translation>
    </message>
    <message>
        <source>empty image data</source>
        <extracomment>Why a picture cannot be shown; follows &quot;JPEG error: &quot;.</extracomment>
        <translation>leere Bilddaten</translation>
    </message>
    <message>
        <source>too many scans</source>
        <extracomment>Why a picture cannot be shown: it is made of more passes than any real photograph. Follows &quot;JPEG error: &quot;.</extracomment>
        <translation>zu viele Scans</translation>
    </message>
    <message>
        <source>image of %1 x %2 pixels too large</source>
        <extracomment>Why a picture cannot be shown; %1 x %2 are its width and height. Follows &quot;JPEG error: &quot;.</extracomment>
        <translation>Bild mit %1 x %2 Pixeln zu groß</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>%1 (lever F%2)</source>
        <extracomment>%1 a filter&apos;s name or number, %2 the number of its lever on the filter switch (F0 to F7)</extracomment>
        <translation>%1 (Hebel F%2)</translation>
    </message>
    <message>
        <source>Print</source>
        <extracomment>The title of a message box about printing</extracomment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>--address &quot;%1&quot;: an address is hexadecimal digits 0-9 and A-F, such as 300</source>
        <extracomment>%1 the value given to --address</extracomment>
        <translation>--address &quot;%1&quot;: eine Adresse besteht aus Hexadezimalziffern 0-9 und A-F, etwa 300</translation>
    </message>
    <message>
        <source>--irq &quot;%1&quot;: the levels are %2, or none</source>
        <extracomment>%1 the value given to --irq, %2 the levels, such as &quot;2, 3, 4&quot;; &quot;none&quot; is the value to type</extracomment>
        <translation>--irq &quot;%1&quot;: die IRQ-Nummern sind %2 oder none</translation>
    </message>
    <message>
        <source>--filters &quot;%1&quot;: the filters are 1 to %2, separated by commas (such as 1,3), or none</source>
        <extracomment>%1 the value given to --filters, %2 the number of filters; &quot;none&quot; is the value to type</extracomment>
        <translation>--filters &quot;%1&quot;: die Filter sind 1 bis %2, durch Kommas getrennt (etwa 1,3), oder none</translation>
    </message>
    <message>
        <source>--sheet: the file to write is missing</source>
        <translation>--sheet: die zu schreibende Datei fehlt</translation>
    </message>
    <message>
        <source>filter %1 (lever F%2)</source>
        <extracomment>How a reader hears a line of the filter switch; %1 the filter&apos;s number, %2 its lever&apos;s (F0 to F7)</extracomment>
        <translation>Filter %1 (Hebel F%2)</translation>
    </message>
    <message>
        <source>%1 settings.pdf</source>
        <extracomment>The file name the save box proposes; %1 the card&apos;s name</extracomment>
        <translation>%1 Einstellungsblatt.pdf</translation>
    </message>
    <message>
        <source>Save Settings Sheet</source>
        <extracomment>The save box&apos;s title</extracomment>
        <translation>Einstellungsblatt speichern</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <extracomment>The kind of file the save box offers</extracomment>
        <translation>PDF-Dokumente</translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 the file&apos;s name</extracomment>
        <translation>%1 kann nicht geschrieben werden: nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Cannot print: %1</source>
        <extracomment>%1 why, as the print system tells it</extracomment>
        <translation>Drucken nicht möglich: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>The About box&apos;s second line; %1 the version number</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Shows how to set the switches and jumpers of the %1 relay and input card: its base address, its interrupt level and its input filters, before and after you install it.</source>
        <extracomment>%1 the card&apos;s name</extracomment>
        <translation>Zeigt, wie Sie die Schalter und Steckbrücken der Relais- und Eingangskarte %1 einstellen: Basisadresse, IRQ-Nummer und Eingangsfilter, vor und nach dem Einbau.</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>About %1</source>
        <extracomment>The About box&apos;s title; %1 the program&apos;s name</extracomment>
        <translation>Über %1</translation>
    </message>
</context>
<context>
    <name>TOptionParser</name>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line; %1 is the option as given, such as &quot;--irq&quot;.</extracomment>
        <translation>Wert nach &apos;%1&apos; fehlt.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <extracomment>A mistake on the command line; %1 is the option as given, such as &quot;--version&quot;.</extracomment>
        <translation>Unerwarteter Wert nach &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Options:</source>
        <extracomment>The heading of the list of options in the command line&apos;s help.</extracomment>
        <translation>Optionen:</translation>
    </message>
    <message numerus="yes">
        <source>Unknown option(s): %1.</source>
        <extracomment>A mistake on the command line; %1 is the unknown option, or the unknown options separated by commas.</extracomment>
        <translation>
            <numerusform>Unbekannte Option &apos;%1&apos;.</numerusform>
            <numerusform>Unbekannte Optionen: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPCIForm</name>
    <message>
        <source>%1 Cards installed</source>
        <extracomment>the title of the window listing the installed cards; %1 is the card&apos;s name</extracomment>
        <translation>Installierte %1-Karten</translation>
    </message>
</context>
<context>
    <name>TPdfPage</name>
    <message>
        <source>Cannot write %1</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 is the file&apos;s name.</extracomment>
        <translation>%1 kann nicht geschrieben werden: nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>TPopupForm</name>
    <message>
        <source>Explanation</source>
        <extracomment>what a screen reader calls the text explaining the set-up window&apos;s choices</extracomment>
        <translation>Erläuterung</translation>
    </message>
    <message>
        <source>Previous</source>
        <extracomment>the button that opens the set-up window before this one</extracomment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>the button that opens the set-up window after this one</extracomment>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Done</source>
        <extracomment>the button that puts the set-up window away</extracomment>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>TPrinterPage</name>
    <message>
        <source>The printer cannot begin the page</source>
        <translation>Der Drucker kann die Seite nicht beginnen</translation>
    </message>
</context>
<context>
    <name>TSettingsSheet</name>
    <message>
        <source>%1 settings</source>
        <extracomment>the sheet&apos;s title; %1 is the card&apos;s name</extracomment>
        <translation>%1-Einstellungen</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <extracomment>the day the sheet was made; %1 is the date, 2026-12-18</extracomment>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Base address: %1 (hexadecimal)</source>
        <extracomment>%1 is the card&apos;s base address in hexadecimal, &quot;300&quot;</extracomment>
        <translation>Basisadresse: %1 (hexadezimal)</translation>
    </message>
    <message>
        <source>IRQ level: %1</source>
        <extracomment>the interrupt the card raises; %1 is the level as the jumper is labelled, &quot;IRQ5&quot;</extracomment>
        <translation>IRQ-Nummer: %1</translation>
    </message>
    <message>
        <source>IRQ level: none (every jumper open)</source>
        <translation>IRQ-Nummer: keine (alle Steckbrücken offen)</translation>
    </message>
    <message>
        <source>Filters on: none</source>
        <translation>Eingeschaltete Filter: keine</translation>
    </message>
    <message>
        <source>Filters on: %1</source>
        <extracomment>%1 lists the names of the filters switched on, separated by commas</extracomment>
        <translation>Eingeschaltete Filter: %1</translation>
    </message>
    <message>
        <source>Every jumper open</source>
        <translation>Alle Steckbrücken offen</translation>
    </message>
    <message>
        <source>at the top</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation>oben</translation>
    </message>
    <message>
        <source>on the right</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation>rechts</translation>
    </message>
    <message>
        <source>on the left</source>
        <extracomment>where the switch&apos;s edge marked ON stands in the picture; fills &quot;its ON edge %1&quot;</extracomment>
        <translation>links</translation>
    </message>
    <message>
        <source>Drawn as it sits on the card, upside down, its ON edge at the bottom.</source>
        <extracomment>how the address switch is drawn; ON is the word printed on the switch</extracomment>
        <translation>Gezeichnet wie auf der Karte eingebaut: kopfüber, die Kante mit ON unten.</translation>
    </message>
    <message>
        <source>Drawn as it sits on the card, its ON edge %1.</source>
        <extracomment>how the address switch is drawn; ON is the word printed on the switch, %1 where that edge stands, &quot;at the top&quot;</extracomment>
        <translation>Gezeichnet wie auf der Karte eingebaut, die Kante mit ON %1.</translation>
    </message>
    <message>
        <source>A white lever at the edge marked ON is on, at the other edge off; a red jumper is closed.</source>
        <extracomment>how to read the sheet&apos;s pictures; ON is the word printed on the switches</extracomment>
        <translation>Ein weißer Hebel an der mit ON markierten Kante bedeutet ein, an der anderen Kante aus; eine rote Steckbrücke ist geschlossen.</translation>
    </message>
    <message>
        <source>Machine:</source>
        <extracomment>a field filled in by hand: the computer the card is in</extracomment>
        <translation>Rechner:</translation>
    </message>
    <message>
        <source>Card serial number:</source>
        <translation>Seriennummer der Karte:</translation>
    </message>
    <message>
        <source>Set by:</source>
        <extracomment>a field filled in by hand: who set the card</extracomment>
        <translation>Eingestellt von:</translation>
    </message>
    <message>
        <source>Date:</source>
        <extracomment>a field filled in by hand: the day the card was set</extracomment>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Cannot write %1: not enough memory</source>
        <extracomment>%1 is the file&apos;s name</extracomment>
        <translation>%1 kann nicht geschrieben werden: nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>Cannot print %1: not enough memory</source>
        <extracomment>%1 is the sheet&apos;s title</extracomment>
        <translation>%1 kann nicht gedruckt werden: nicht genügend Arbeitsspeicher</translation>
    </message>
</context>
<context>
    <name>TSetupSupporter</name>
    <message>
        <source>Stop</source>
        <extracomment>the button that stops a calibration run</extracomment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the button that starts a calibration run</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Error: calibration begun, but OnGetCalibString isn&apos;t assigned.</source>
        <extracomment>the program&apos;s calibration has no way to read the card; OnGetCalibString is the name of that handler</extracomment>
        <translation>Fehler: Kalibrierung begonnen, aber OnGetCalibString ist nicht zugewiesen.</translation>
    </message>
    <message>
        <source>OnGetCalibString Not Assigned</source>
        <extracomment>the title of the message saying the calibration has no way to read the card</extracomment>
        <translation>OnGetCalibString nicht zugewiesen</translation>
    </message>
    <message>
        <source>Total A/D failure. The card may not be installed, or it may be installed at a different base address.</source>
        <extracomment>no channel of the card&apos;s analogue-to-digital converter answered during calibration</extracomment>
        <translation>Totalausfall des A/D-Wandlers. Die Karte ist vielleicht nicht eingebaut oder auf eine andere Basisadresse eingestellt.</translation>
    </message>
    <message>
        <source>Total A/D failure</source>
        <extracomment>the title of the message saying no channel answered during calibration</extracomment>
        <translation>Totalausfall des A/D-Wandlers</translation>
    </message>
</context>
<context>
    <name>TTechForm</name>
    <message>
        <source>Technical Support</source>
        <extracomment>the technical-support window&apos;s title</extracomment>
        <translation>Technischer Support</translation>
    </message>
    <message>
        <source>How to reach technical support</source>
        <extracomment>what a screen reader calls the technical-support text</extracomment>
        <translation>So erreichen Sie den technischen Support</translation>
    </message>
</context>
<context>
    <name>TTextWindow</name>
    <message>
        <source>Close</source>
        <extracomment>the button that puts the window away</extracomment>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TTimer</name>
    <message>
        <source>Not enough timers available</source>
        <translation>Nicht genügend Timer verfügbar</translation>
    </message>
</context>
<context>
    <name>TTwoJumper</name>
    <message>
        <source>Jumper</source>
        <extracomment>what a screen reader calls a jumper picture that has no line named</extracomment>
        <translation>Steckbrücke</translation>
    </message>
    <message>
        <source>Jumper for %1</source>
        <extracomment>what a screen reader calls a jumper picture; %1 is the line it sets, &quot;IRQ5&quot;</extracomment>
        <translation>Steckbrücke für %1</translation>
    </message>
</context>
<context>
    <name>WindowSystem</name>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>Said on the command line after the program&apos;s name; %1 is the window system&apos;s own reason, in English.</extracomment>
        <translation>kann kein Fenster öffnen: %1</translation>
    </message>
    <message>
        <source>cannot open a window: the display %1 does not answer</source>
        <extracomment>Said on the command line after the program&apos;s name; %1 is the display&apos;s name, such as &quot;:0&quot;.</extracomment>
        <translation>kann kein Fenster öffnen: das Display %1 antwortet nicht</translation>
    </message>
    <message>
        <source>cannot open a window: this Wayland session has no X11 display (XWayland), and the program needs one; --sheet writes the settings sheet without a window</source>
        <extracomment>Said on the command line after the program&apos;s name; --sheet is an option of the command line.</extracomment>
        <translation>kann kein Fenster öffnen: diese Wayland-Sitzung hat kein X11-Display (XWayland), das Programm braucht aber eines; --sheet schreibt das Einstellungsblatt ohne Fenster</translation>
    </message>
    <message>
        <source>cannot open a window: no display (DISPLAY is not set); --sheet writes the settings sheet without a window</source>
        <extracomment>Said on the command line after the program&apos;s name; DISPLAY is an environment variable, --sheet an option.</extracomment>
        <translation>kann kein Fenster öffnen: kein Display (DISPLAY ist nicht gesetzt); --sheet schreibt das Einstellungsblatt ohne Fenster</translation>
    </message>
</context>
</TS>
