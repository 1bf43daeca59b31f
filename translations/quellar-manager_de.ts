<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quellar Manager</source>
        <translation>Über Quellar Manager</translation>
    </message>
    <message>
        <source>Quellar (2nd E.) Manager Version 2.0</source>
        <translation>Quellar (2. Ed.) Manager Version 2.0</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Made by players of Quellar, for its players</source>
        <translation>Von Quellar-Spielern für Quellar-Spieler gemacht</translation>
    </message>
    <message>
        <source>Home page of this program</source>
        <translation>Homepage dieses Programms</translation>
    </message>
    <message>
        <source>Free to copy and share!</source>
        <translation>Frei kopieren und weitergeben!</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Lizenz: GNU GPL, Version 3 oder später</translation>
    </message>
    <message>
        <source>Quellar Manager II %1
Free software under the GNU General Public License,
version 3 or any later version (%2)</source>
        <translation>Quellar Manager II %1
Freie Software unter der GNU General Public License,
Version 3 oder jede spätere Version (%2)</translation>
    </message>
    <message>
        <source>Official Quellar Homepage:</source>
        <translation>Offizielle Quellar-Seite:</translation>
    </message>
    <message>
        <source>Official home page of the board game</source>
        <translation>Offizielle Seite des Brettspiels</translation>
    </message>
    <message>
        <source>UNofficial Quellar Site:</source>
        <translation>INoffizielle Quellar-Seite:</translation>
    </message>
    <message>
        <source>Unofficial site about the board game</source>
        <translation>Inoffizielle Seite über das Brettspiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>Autosave</name>
    <message>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>ColorSelectForm</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>it needs a desktop to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>es braucht einen Desktop, um sein Fenster zu zeigen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt); starten Sie es aus einer Desktop-Sitzung</translation>
    </message>
    <message>
        <source>Keeps the books of a game of Quellar, the board game of interstellar empires,
for 2 to 10 players.</source>
        <translation>Führt Buch über eine Partie Quellar, das Brettspiel der interstellaren Imperien,
für 2 bis 10 Spieler.</translation>
    </message>
    <message>
        <source>A saved game (.kor) to open. When the program is already running, the game is handed to it.</source>
        <translation>Ein gespeichertes Spiel (.kor), das geöffnet wird. Läuft das Programm schon, wird ihm das Spiel übergeben.</translation>
    </message>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>es kann nur ein gespeichertes Spiel auf einmal geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Corvane</name>
    <message>
        <source>Quellar Manager II</source>
        <translation>Quellar Manager II</translation>
    </message>
    <message>
        <source>Trade Agreement</source>
        <translation>Handelsabkommen</translation>
    </message>
    <message>
        <source>Economic Independance</source>
        <translation>Economic Independance</translation>
    </message>
    <message>
        <source>Free Trade</source>
        <translation>Free Trade</translation>
    </message>
    <message>
        <source>Trade Restrictions</source>
        <translation>Trade Restrictions</translation>
    </message>
    <message>
        <source>Trade Stop</source>
        <translation>Trade Stop</translation>
    </message>
    <message>
        <source>Trade Agreement: %1 and %2</source>
        <translation>Handelsabkommen: %1 und %2</translation>
    </message>
    <message>
        <source>Remove Trade Agreement: %1 and %2</source>
        <translation>Handelsabkommen aufheben: %1 und %2</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Spielart</translation>
    </message>
    <message>
        <source>Race of %1</source>
        <translation>Rasse von %1</translation>
    </message>
    <message>
        <source>Enviro Comp. of %1</source>
        <translation>Enviro Comp. von %1</translation>
    </message>
    <message>
        <source>Sarween Tools of %1</source>
        <translation>Sarween Tools von %1</translation>
    </message>
    <message>
        <source>Micro Tech. of %1</source>
        <translation>Micro Tech. von %1</translation>
    </message>
    <message>
        <source>Space Docks of %1</source>
        <translation>Raumdocks von %1</translation>
    </message>
    <message>
        <source>Labour Union</source>
        <translation>Labour Union</translation>
    </message>
    <message>
        <source>Tavrin house rules</source>
        <translation>Tavrin house rules</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Give %1 to %2</source>
        <translation>%1 an %2 geben</translation>
    </message>
    <message>
        <source>Name of %1</source>
        <translation>Name von %1</translation>
    </message>
    <message>
        <source>Tech Modifiers</source>
        <translation>Technik-Modifikatoren</translation>
    </message>
</context>
<context>
    <name>DiceForm</name>
    <message>
        <source>Dice Roller</source>
        <translation>Würfelbecher</translation>
    </message>
    <message>
        <source>Die on the %1 place</source>
        <translation>Würfel auf Platz %1</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Anzahl der Würfel</translation>
    </message>
    <message>
        <source>Roll!</source>
        <translation>Los!</translation>
    </message>
</context>
<context>
    <name>FileForm</name>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Error Loading File</source>
        <translation>Fehler beim Laden</translation>
    </message>
    <message>
        <source>An error occured loading the file.</source>
        <translation>Beim Laden der Datei ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>An error occured saving the file.</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>The game of the last run cannot be continued: %1.
It is kept as %2.</source>
        <translation>Das Spiel des letzten Laufs kann nicht fortgesetzt werden: %1.
Es wird als %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>der Ordner „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The game %1 cannot be loaded:
%2</source>
        <translation>Das Spiel %1 kann nicht geladen werden:
%2</translation>
    </message>
    <message>
        <source>Reading the game of the last run...</source>
        <translation>Das Spiel des letzten Laufs wird gelesen...</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>%1 wird geladen...</translation>
    </message>
</context>
<context>
    <name>GameModel</name>
    <message>
        <source>Player10</source>
        <translation>Spieler10</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>The history has grown past %1; from now on its oldest steps are dropped to make room for new ones. The game itself is kept whole.</source>
        <translation>Der Verlauf ist über %1 gewachsen; von nun an werden seine ältesten Schritte verworfen, um Platz für neue zu machen. Das Spiel selbst bleibt ganz erhalten.</translation>
    </message>
    <message>
        <source>The game cannot be kept in %1:
%2
Save it to a file to keep it.</source>
        <translation>Das Spiel kann nicht in %1 aufbewahrt werden:
%2
Speichern Sie es in eine Datei, um es zu behalten.</translation>
    </message>
</context>
<context>
    <name>HistoryView</name>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>START, before the first step</source>
        <translation>START, vor dem ersten Schritt</translation>
    </message>
    <message>
        <source>%1, undone</source>
        <translation>%1, rückgängig gemacht</translation>
    </message>
    <message>
        <source>Step %1, %2, made at %3</source>
        <translation>Schritt %1, %2, um %3</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Steps of the game</source>
        <translation>Schritte des Spiels</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Die Datei %1 gibt es nicht.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Spiel laden</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>Export Standings...</source>
        <translation>Spielstand exportieren...</translation>
    </message>
    <message>
        <source>Export History...</source>
        <translation>Verlauf exportieren...</translation>
    </message>
    <message>
        <source>Print Standings...</source>
        <translation>Spielstand drucken...</translation>
    </message>
    <message>
        <source>Load Planet List</source>
        <translation>Planetenliste laden</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Score Charts</source>
        <translation>Punktekurven</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Tavrin house rules</source>
        <translation>Tavrin house rules</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Dice Roller</source>
        <translation>&amp;Würfel</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Hope&apos;s End</source>
        <translation>Hope&apos;s End</translation>
    </message>
    <message>
        <source>Tech Modifiers</source>
        <translation>Technik-Modifikatoren</translation>
    </message>
    <message>
        <source>&amp;Laws</source>
        <translation>&amp;Gesetze</translation>
    </message>
    <message>
        <source>Labour Union</source>
        <translation>Labour Union</translation>
    </message>
    <message>
        <source>Subsidized Studies</source>
        <translation>Subsidized Studies</translation>
    </message>
    <message>
        <source>&amp;Trade</source>
        <translation>&amp;Handel</translation>
    </message>
    <message>
        <source>Economic Independance</source>
        <translation>Economic Independance</translation>
    </message>
    <message>
        <source>Free Trade</source>
        <translation>Free Trade</translation>
    </message>
    <message>
        <source>Trade Restrictions</source>
        <translation>Trade Restrictions</translation>
    </message>
    <message>
        <source>Trade Stop</source>
        <translation>Trade Stop</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Üb&amp;er</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Wie das System</translation>
    </message>
    <message>
        <source>The program speaks the language chosen from its next start on.</source>
        <translation>Das Programm spricht die gewählte Sprache ab seinem nächsten Start.</translation>
    </message>
    <message>
        <source>Keep the Screen Awake</source>
        <translation>Bildschirm wach halten</translation>
    </message>
    <message>
        <source>Phones at the Table...</source>
        <translation>Handys am Tisch...</translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
</context>
<context>
    <name>PhonesControl</name>
    <message>
        <source>The phones&apos; page cannot be served: %1.</source>
        <translation>Die Seite für die Handys kann nicht bereitgestellt werden: %1.</translation>
    </message>
    <message>
        <source>The page cannot be served on %1: %2.</source>
        <translation>Die Seite kann nicht unter %1 bereitgestellt werden: %2.</translation>
    </message>
</context>
<context>
    <name>PhonesPage</name>
    <message>
        <source>en</source>
        <comment>the language of this translation as a code: de, fr, pt-BR</comment>
        <translation>de</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>Im Aufbau</translation>
    </message>
    <message>
        <source>In play</source>
        <translation>Im Spiel</translation>
    </message>
    <message>
        <source>Trades with</source>
        <translation>Handelt mit</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Einfluss</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Credits</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planeten</translation>
    </message>
    <message>
        <source>Docks</source>
        <translation>Docks</translation>
    </message>
    <message>
        <source>reconnecting...</source>
        <translation>Verbindung wird wiederhergestellt...</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones at the Table</source>
        <translation>Handys am Tisch</translation>
    </message>
    <message>
        <source>Every player can follow the standings on a phone on the same network: press Start, and let them scan the code.</source>
        <translation>Jeder Spieler kann den Spielstand auf einem Handy im selben Netzwerk verfolgen: Start drücken und den Code scannen lassen.</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Netzwerkadresse</translation>
    </message>
    <message>
        <source>This computer is on no network. Join it to the network the phones are on (the same Wi-Fi), then open this window again.</source>
        <translation>Dieser Computer ist in keinem Netzwerk. Verbinden Sie ihn mit dem Netzwerk der Handys (demselben WLAN) und öffnen Sie dieses Fenster erneut.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Seitenadresse</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the page address</source>
        <translation>Seitenadresse kopieren</translation>
    </message>
    <message>
        <source>QR code of the page address</source>
        <translation>QR-Code der Seitenadresse</translation>
    </message>
    <message>
        <source>&amp;Network address:</source>
        <translation>&amp;Netzwerkadresse:</translation>
    </message>
    <message>
        <source>Page &amp;address:</source>
        <translation>Seiten&amp;adresse:</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>not served</source>
        <translation>nicht bereitgestellt</translation>
    </message>
    <message>
        <source>Phones connected: %1</source>
        <translation>Verbundene Handys: %1</translation>
    </message>
</context>
<context>
    <name>PlanetGiving</name>
    <message>
        <source>Give to</source>
        <translation>Geben an</translation>
    </message>
    <message>
        <source>%1 given to %2</source>
        <translation>%1 an %2 gegeben</translation>
    </message>
</context>
<context>
    <name>PlanetListFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>The planet list %1 cannot be used:
</source>
        <translation>Die Planetenliste %1 kann nicht verwendet werden:
</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
</context>
<context>
    <name>PlanetListReader</name>
    <message>
        <source>%1 %2 is outside 0 to %3</source>
        <translation>%1 %2 liegt außerhalb von 0 bis %3</translation>
    </message>
    <message>
        <source>more than %1 planets</source>
        <translation>mehr als %1 Planeten</translation>
    </message>
    <message>
        <source>the list holds no planet</source>
        <translation>die Liste enthält keinen Planeten</translation>
    </message>
    <message>
        <source>resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>influence</source>
        <translation>Einfluss</translation>
    </message>
</context>
<context>
    <name>PlanetPanel</name>
    <message>
        <source>Planet panel</source>
        <translation>Planetentafel</translation>
    </message>
    <message>
        <source>Planet list</source>
        <translation>Planetenliste</translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Alle Planeten</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Row %1 planet</source>
        <translation>Zeile %1 Planet</translation>
    </message>
    <message>
        <source>Row %1 resources and influence</source>
        <translation>Zeile %1 Rohstoffe und Einfluss</translation>
    </message>
    <message>
        <source>Planet list position</source>
        <translation>Stelle in der Planetenliste</translation>
    </message>
    <message>
        <source>Drag onto a player, or press the Menu key, to give it</source>
        <translation>Auf einen Spieler ziehen oder die Menütaste drücken, um ihn zu vergeben</translation>
    </message>
</context>
<context>
    <name>PlayerColumn</name>
    <message>
        <source>Player %1 name</source>
        <translation>Name von Spieler %1</translation>
    </message>
    <message>
        <source>Click to name the player</source>
        <translation>Klicken, um den Spieler zu benennen</translation>
    </message>
    <message>
        <source>Up or Down changes the space docks</source>
        <translation>Auf oder Ab ändert die Raumdocks</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Einfluss</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planeten</translation>
    </message>
    <message>
        <source>Receive Credits</source>
        <translation>Credits erh.</translation>
    </message>
    <message>
        <source>Space Docks</source>
        <translation>Raumdocks</translation>
    </message>
    <message>
        <source>Enviro Comp.</source>
        <translation>Enviro Comp.</translation>
    </message>
    <message>
        <source>Sarween Tools</source>
        <translation>Sarween Tools</translation>
    </message>
    <message>
        <source>Micro Tech.</source>
        <translation>Micro Tech.</translation>
    </message>
    <message>
        <source>Technology</source>
        <translation>Technik-</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>kosten</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The game last changed on %1 was not saved to a file.
Continue it?</source>
        <translation>Das zuletzt am %1 geänderte Spiel wurde nicht in eine Datei gespeichert.
Fortsetzen?</translation>
    </message>
    <message>
        <source>Start a new game? The game in progress is kept as a backup.</source>
        <translation>Ein neues Spiel beginnen? Das laufende Spiel wird als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>Load the game %1?
The game in progress is kept as a backup.</source>
        <translation>Das Spiel %1 laden?
Das laufende Spiel wird als Sicherung aufbewahrt.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The history was not exported: %1.</source>
        <translation>Der Verlauf wurde nicht exportiert: %1.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Export Standings</source>
        <translation>Spielstand exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>The standings could not be written to %1: %2</source>
        <translation>Der Spielstand konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>%1 and %2 may not trade</source>
        <translation>%1 und %2 dürfen nicht handeln</translation>
    </message>
    <message>
        <source>the printer cannot be used</source>
        <translation>der Drucker kann nicht verwendet werden</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>standings</source>
        <translation>spielstand</translation>
    </message>
    <message>
        <source>Print Standings</source>
        <translation>Spielstand drucken</translation>
    </message>
    <message>
        <source>The standings were not printed: %1.</source>
        <translation>Der Spielstand wurde nicht gedruckt: %1.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Einfluss</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>Credits received</source>
        <translation>Erhaltene Credits</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planeten</translation>
    </message>
    <message>
        <source>Space docks</source>
        <translation>Raumdocks</translation>
    </message>
    <message>
        <source>Agreements</source>
        <translation>Abkommen</translation>
    </message>
</context>
<context>
    <name>RankingPanel</name>
    <message>
        <source>Turn order</source>
        <translation>Zugfolge</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Roh</translation>
    </message>
    <message>
        <source>Inf</source>
        <translation>Einf</translation>
    </message>
    <message>
        <source>Rank %1 player</source>
        <translation>Rang %1 Spieler</translation>
    </message>
    <message>
        <source>Rank %1 resources</source>
        <translation>Rang %1 Rohstoffe</translation>
    </message>
    <message>
        <source>Rank %1 influence</source>
        <translation>Rang %1 Einfluss</translation>
    </message>
    <message>
        <source>In italics: a Letnev player with no trade agreement yet</source>
        <translation>Kursiv: ein Letnev-Spieler noch ohne Handelsabkommen</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>sie ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>sie ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>it is a link to a missing file</source>
        <translation>sie ist ein Verweis auf eine fehlende Datei</translation>
    </message>
    <message>
        <source>it is not a regular file (%1)</source>
        <translation>sie ist keine gewöhnliche Datei (%1)</translation>
    </message>
</context>
<context>
    <name>SaveForm</name>
    <message>
        <source>Replace %1?</source>
        <translation>%1 ersetzen?</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 ist kein Objekt</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>the JSON is cut short</source>
        <translation>das JSON bricht vorzeitig ab</translation>
    </message>
    <message>
        <source>the JSON is corrupt (%1)</source>
        <translation>das JSON ist beschädigt (%1)</translation>
    </message>
    <message>
        <source>player %1: &quot;%2&quot; is longer than %3 characters</source>
        <translation>Spieler %1: „%2“ ist länger als %3 Zeichen</translation>
    </message>
    <message>
        <source>player %1: &quot;%2&quot; holds an unknown colour %3</source>
        <translation>Spieler %1: „%2“ enthält eine unbekannte Farbe %3</translation>
    </message>
    <message>
        <source>the %1 box of player %2 holds %3</source>
        <translation>das Kästchen %1 von Spieler %2 enthält %3</translation>
    </message>
    <message>
        <source>player %1 has %2 space docks</source>
        <translation>Spieler %1 hat %2 Raumdocks</translation>
    </message>
    <message>
        <source>the %1 cost of player %2 is %3</source>
        <translation>die Kosten %1 von Spieler %2 sind %3</translation>
    </message>
    <message>
        <source>it was made with another planet list (%1 planets in the file, %2 here)</source>
        <translation>es wurde mit einer anderen Planetenliste gemacht (%1 Planeten in der Datei, %2 hier)</translation>
    </message>
    <message>
        <source>planet %1</source>
        <translation>Planet %1</translation>
    </message>
    <message>
        <source>it was made with another planet list (planet %1 is %2 in the file, %3 here)</source>
        <translation>es wurde mit einer anderen Planetenliste gemacht (Planet %1 ist %2 in der Datei, %3 hier)</translation>
    </message>
    <message>
        <source>planet %1 has owner %2</source>
        <translation>Planet %1 hat den Besitzer %2</translation>
    </message>
    <message>
        <source>agreement %1</source>
        <translation>Abkommen %1</translation>
    </message>
    <message>
        <source>an agreement of player %1 with player %2</source>
        <translation>ein Abkommen von Spieler %1 mit Spieler %2</translation>
    </message>
    <message>
        <source>an agreement of player %1 with itself</source>
        <translation>ein Abkommen von Spieler %1 mit sich selbst</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 is listed twice</source>
        <translation>das Abkommen der Spieler %1 und %2 steht doppelt da</translation>
    </message>
    <message>
        <source>the barred pair is players %1 and %2</source>
        <translation>das gesperrte Paar sind die Spieler %1 und %2</translation>
    </message>
    <message>
        <source>the trade selection waits for a second player without a first</source>
        <translation>die Handelsauswahl wartet auf einen zweiten Spieler ohne einen ersten</translation>
    </message>
    <message>
        <source>the trade selection</source>
        <translation>die Handelsauswahl</translation>
    </message>
    <message>
        <source>the trade selection is in state %1</source>
        <translation>die Handelsauswahl ist im Zustand %1</translation>
    </message>
    <message>
        <source>the trade selection&apos;s first player is %1</source>
        <translation>der erste Spieler der Handelsauswahl ist %1</translation>
    </message>
    <message>
        <source>the number of players is %1</source>
        <translation>die Anzahl der Spieler ist %1</translation>
    </message>
    <message>
        <source>the game type %1 is unknown</source>
        <translation>die Spielart %1 ist unbekannt</translation>
    </message>
    <message>
        <source>the barred pair</source>
        <translation>das gesperrte Paar</translation>
    </message>
    <message>
        <source>the laws</source>
        <translation>die Gesetze</translation>
    </message>
    <message>
        <source>the modifiers</source>
        <translation>die Modifikatoren</translation>
    </message>
    <message>
        <source>the %1 modifier is %2</source>
        <translation>der Modifikator %1 ist %2</translation>
    </message>
    <message>
        <source>&quot;players&quot; holds %1 entries, not %2</source>
        <translation>„players“ hat %1 Einträge statt %2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>it is not a saved game of %1</source>
        <translation>es ist kein gespeichertes Spiel von %1</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>von einer neueren Version gemacht (Format %1)</translation>
    </message>
    <message>
        <source>an unknown format (%1)</source>
        <translation>ein unbekanntes Format (%1)</translation>
    </message>
    <message>
        <source>the notes hold more than %1 characters</source>
        <translation>die Notizen enthalten mehr als %1 Zeichen</translation>
    </message>
    <message>
        <source>the planet panel</source>
        <translation>die Planetentafel</translation>
    </message>
    <message>
        <source>the planet panel shows owner %1</source>
        <translation>die Planetentafel zeigt den Besitzer %1</translation>
    </message>
    <message>
        <source>the planet panel position is %1</source>
        <translation>die Stelle der Planetentafel ist %1</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>ist weder wahr noch falsch</translation>
    </message>
    <message>
        <source>is not text</source>
        <translation>ist kein Text</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>ist kein Objekt</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>ist keine Liste</translation>
    </message>
    <message>
        <source>planet change %1</source>
        <translation>Planetenänderung %1</translation>
    </message>
    <message>
        <source>agreement change %1</source>
        <translation>Abkommensänderung %1</translation>
    </message>
    <message>
        <source>player change %1</source>
        <translation>Spieleränderung %1</translation>
    </message>
    <message>
        <source>before the step</source>
        <translation>vor dem Schritt</translation>
    </message>
    <message>
        <source>after the step</source>
        <translation>nach dem Schritt</translation>
    </message>
    <message>
        <source>the step</source>
        <translation>der Schritt</translation>
    </message>
    <message>
        <source>history step %1</source>
        <translation>Verlaufsschritt %1</translation>
    </message>
    <message>
        <source>the fingerprints</source>
        <translation>die Fingerabdrücke</translation>
    </message>
    <message>
        <source>%1: %2 is given before the step only</source>
        <translation>%1: %2 steht nur vor dem Schritt</translation>
    </message>
    <message>
        <source>%1: %2 is the same before and after the step</source>
        <translation>%1: %2 ist vor und nach dem Schritt gleich</translation>
    </message>
    <message>
        <source>%1: %2 is given after the step only</source>
        <translation>%1: %2 steht nur nach dem Schritt</translation>
    </message>
    <message>
        <source>%1: %2 is no input of the game</source>
        <translation>%1: %2 ist keine Eingabe des Spiels</translation>
    </message>
    <message>
        <source>player %1: %2 is no input of a player</source>
        <translation>Spieler %1: %2 ist keine Eingabe eines Spielers</translation>
    </message>
    <message>
        <source>a change of planet %1, which the planet list does not hold</source>
        <translation>eine Änderung von Planet %1, den die Planetenliste nicht enthält</translation>
    </message>
    <message>
        <source>planet %1 changes twice</source>
        <translation>Planet %1 ändert sich zweimal</translation>
    </message>
    <message>
        <source>planet %1 keeps its owner</source>
        <translation>Planet %1 behält seinen Besitzer</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 changes twice</source>
        <translation>das Abkommen der Spieler %1 und %2 ändert sich zweimal</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 stays as it was</source>
        <translation>das Abkommen der Spieler %1 und %2 bleibt, wie es war</translation>
    </message>
    <message>
        <source>a change of player %1</source>
        <translation>eine Änderung von Spieler %1</translation>
    </message>
    <message>
        <source>player %1 changes twice</source>
        <translation>Spieler %1 ändert sich zweimal</translation>
    </message>
    <message>
        <source>player %1 changes nothing</source>
        <translation>Spieler %1 ändert nichts</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 is made twice</source>
        <translation>das Abkommen der Spieler %1 und %2 wird zweimal geschlossen</translation>
    </message>
    <message>
        <source>the history</source>
        <translation>der Verlauf</translation>
    </message>
    <message>
        <source>the history has %1 steps, and %2 of them are done</source>
        <translation>der Verlauf hat %1 Schritte, und %2 davon sind getan</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>er ist kein Objekt</translation>
    </message>
    <message>
        <source>&quot;made&quot; is not a time: %1</source>
        <translation>„made“ ist keine Zeit: %1</translation>
    </message>
    <message>
        <source>the fingerprint %1 is not 16 hex digits</source>
        <translation>der Fingerabdruck %1 besteht nicht aus 16 Hexziffern</translation>
    </message>
    <message>
        <source>it does not lead to the game after it</source>
        <translation>er führt nicht zum Spiel nach ihm</translation>
    </message>
    <message>
        <source>it does not follow the game before it</source>
        <translation>er folgt nicht auf das Spiel vor ihm</translation>
    </message>
    <message>
        <source>it changes nothing a player records</source>
        <translation>er ändert nichts, was ein Spieler festhält</translation>
    </message>
    <message>
        <source>its changes do not match its fingerprints</source>
        <translation>seine Änderungen passen nicht zu seinen Fingerabdrücken</translation>
    </message>
</context>
<context>
    <name>ScoreChartsForm</name>
    <message>
        <source>Score Charts</source>
        <translation>Punktekurven</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Kurve:</translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation>&amp;Entlang:</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Schritte</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>ScoreHistory</name>
    <message>
        <source>Influence</source>
        <translation>Einfluss</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>Credits received</source>
        <translation>Erhaltene Credits</translation>
    </message>
    <message>
        <source>Planets held</source>
        <translation>Gehaltene Planeten</translation>
    </message>
    <message>
        <source>%1 at START</source>
        <translation>%1 bei START</translation>
    </message>
    <message numerus="yes">
        <source>%1 after %n step(s)</source>
        <translation>
            <numerusform>%1 nach %n Schritt</numerusform>
            <numerusform>%1 nach %n Schritten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenAwake</name>
    <message>
        <source>A game is in progress</source>
        <translation>Ein Spiel läuft</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Set-up panel</source>
        <translation>Aufbautafel</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <translation>Spielaufbau</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Anzahl Spieler</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Anzahl der Spieler</translation>
    </message>
    <message>
        <source>Game Type:</source>
        <translation>Spielart:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Select Races Below</source>
        <translation>Rassen unten wählen</translation>
    </message>
    <message>
        <source>START</source>
        <translation>START</translation>
    </message>
</context>
<context>
    <name>SingleCopy</name>
    <message>
        <source>KOR is already running!</source>
        <translation>KOR läuft bereits!</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>%1 and %2 may not trade</source>
        <translation>%1 und %2 dürfen nicht handeln</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Player %1 named %2</source>
        <translation>Spieler %1 namens %2</translation>
    </message>
    <message>
        <source>%1, player %2</source>
        <translation>%1, Spieler %2</translation>
    </message>
    <message>
        <source>%1 trades with %2</source>
        <translation>%1 handelt mit %2</translation>
    </message>
    <message>
        <source>Nobody trades yet</source>
        <translation>Noch handelt niemand</translation>
    </message>
    <message>
        <source>%1 given to %2</source>
        <translation>%1 an %2 gegeben</translation>
    </message>
    <message>
        <source>%1 no longer trades with %2</source>
        <translation>%1 handelt nicht mehr mit %2</translation>
    </message>
    <message>
        <source>%1 and %2 may trade again</source>
        <translation>%1 und %2 dürfen wieder handeln</translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation>%1 in Kraft</translation>
    </message>
    <message>
        <source>%1 lifted</source>
        <translation>%1 aufgehoben</translation>
    </message>
    <message>
        <source>%1 is in italics: a Letnev player with no trade agreement yet</source>
        <translation>%1 ist kursiv: ein Letnev-Spieler noch ohne Handelsabkommen</translation>
    </message>
</context>
<context>
    <name>StandingsServer</name>
    <message>
        <source>%1 is not an address of this computer</source>
        <translation>%1 ist keine Adresse dieses Computers</translation>
    </message>
</context>
<context>
    <name>StandingsWindow</name>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Rasse</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Einfluss</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Rohstoffe</translation>
    </message>
    <message>
        <source>Credits
received</source>
        <translation>Erhaltene
Credits</translation>
    </message>
    <message>
        <source>Planets
held</source>
        <translation>Gehaltene
Planeten</translation>
    </message>
    <message>
        <source>Space
docks</source>
        <translation>Raum-
docks</translation>
    </message>
    <message>
        <source>Trades with</source>
        <translation>Handelt mit</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Spielstand</translation>
    </message>
    <message>
        <source>in italics: no trade agreement yet</source>
        <translation>kursiv: noch kein Handelsabkommen</translation>
    </message>
    <message>
        <source>In italics: a Letnev player with no trade agreement yet</source>
        <translation>Kursiv: ein Letnev-Spieler noch ohne Handelsabkommen</translation>
    </message>
    <message>
        <source>Rank %1 player</source>
        <translation>Rang %1 Spieler</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>not with %1</source>
        <translation>nicht mit %1</translation>
    </message>
    <message>
        <source>Rank %1, %2, influence %3, resources %4, credits received %5, planets %6, space docks %7</source>
        <translation>Rang %1, %2, Einfluss %3, Rohstoffe %4, erhaltene Credits %5, Planeten %6, Raumdocks %7</translation>
    </message>
    <message>
        <source>%1 (%2 and %3)</source>
        <translation>%1 (%2 und %3)</translation>
    </message>
    <message>
        <source>In force: no law or house rule</source>
        <translation>In Kraft: kein Gesetz und keine Hausregel</translation>
    </message>
    <message>
        <source>In force: %1</source>
        <translation>In Kraft: %1</translation>
    </message>
    <message>
        <source>Last: %1, %2</source>
        <translation>Zuletzt: %1, %2</translation>
    </message>
</context>
<context>
    <name>TableCharts</name>
    <message>
        <source>%1 is not installed beside the program</source>
        <translation>%1 ist nicht neben dem Programm installiert</translation>
    </message>
    <message>
        <source>%1 is not a plugin of this program</source>
        <translation>%1 ist kein Plugin dieses Programms</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1 is from another version of the program: it offers %2 of version %3, this version needs %4 of version %5</source>
        <translation>%1 stammt von einer anderen Version des Programms: es bietet %2 in Version %3, diese Version braucht %4 in Version %5</translation>
    </message>
    <message>
        <source>%1 does not offer the charts</source>
        <translation>%1 bietet die Kurven nicht an</translation>
    </message>
</context>
<context>
    <name>TablePhones</name>
    <message>
        <source>%1 does not offer the phones&apos; page</source>
        <translation>%1 bietet die Seite für die Handys nicht an</translation>
    </message>
</context>
<context>
    <name>TableWindows</name>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>The score charts cannot be shown: %1.</source>
        <translation>Die Punktekurven können nicht gezeigt werden: %1.</translation>
    </message>
</context>
<context>
    <name>TechChart</name>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Needs no other technology</source>
        <translation>Braucht keine andere Technologie</translation>
    </message>
    <message>
        <source>Needs %1</source>
        <translation>Braucht %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>= AND</source>
        <translation>= UND</translation>
    </message>
    <message>
        <source>A diamond joins two technologies needed together</source>
        <translation>Eine Raute verbindet zwei zusammen benötigte Technologien</translation>
    </message>
    <message>
        <source>Quellar Technology Flowchart (Standard)</source>
        <translation>Quellar-Technologiebaum (Standard)</translation>
    </message>
    <message>
        <source>Quellar Technology Flowchart (Hope&apos;s End)</source>
        <translation>Quellar-Technologiebaum (Hope&apos;s End)</translation>
    </message>
</context>
<context>
    <name>TechModForm</name>
    <message>
        <source>Tech cost modifiers</source>
        <translation>Technik-Kostenmodifikatoren</translation>
    </message>
    <message>
        <source>%1 technology cost shift</source>
        <translation>Kostenänderung der %1-Technologie</translation>
    </message>
</context>
<context>
    <name>TradePanel</name>
    <message>
        <source>There are no Trade Agreements in play.</source>
        <translation>Keine Handelsabkommen im Spiel.</translation>
    </message>
    <message>
        <source>There is one Trade Agreement in play.</source>
        <translation>Ein Handelsabkommen im Spiel.</translation>
    </message>
    <message>
        <source>There are %1 Trade Agreements in play.</source>
        <translation>%1 Handelsabkommen im Spiel.</translation>
    </message>
    <message>
        <source>Trade panel</source>
        <translation>Handelstafel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Weg</translation>
    </message>
    <message>
        <source>Trade information</source>
        <translation>Handelsmeldung</translation>
    </message>
</context>
<context>
    <name>TradeSelection</name>
    <message>
        <source>Select First Player...</source>
        <translation>Ersten Spieler wählen...</translation>
    </message>
    <message>
        <source>Press Add to make a Trade Agreement</source>
        <translation>Neu drücken für ein Abkommen</translation>
    </message>
    <message>
        <source>Select first player...</source>
        <translation>Ersten Spieler wählen...</translation>
    </message>
    <message>
        <source>There are no Trade Agreements to remove.</source>
        <translation>Es gibt kein Handelsabkommen zum Aufheben.</translation>
    </message>
    <message>
        <source>%1 makes Trade Agreement with...</source>
        <translation>%1 schließt Handelsabkommen mit...</translation>
    </message>
    <message>
        <source>%1 breaks Trade Agreement with...</source>
        <translation>%1 kündigt Handelsabkommen mit...</translation>
    </message>
    <message>
        <source>%1 is not allowed to trade with...</source>
        <translation>%1 darf nicht handeln mit...</translation>
    </message>
    <message>
        <source>%1 and %2 are not allowed to trade with eachother</source>
        <translation>%1 und %2 dürfen nicht miteinander handeln</translation>
    </message>
    <message>
        <source>%1 and %2 already have a TA</source>
        <translation>%1 und %2 haben schon ein HA</translation>
    </message>
    <message>
        <source>%1 and %2 make a TA</source>
        <translation>%1 und %2 schließen ein HA</translation>
    </message>
    <message>
        <source>%1 &amp; %2 don&apos;t have a TA to break</source>
        <translation>%1 &amp; %2 haben kein HA zum Kündigen</translation>
    </message>
    <message>
        <source>%1 and %2 break their TA</source>
        <translation>%1 und %2 kündigen ihr HA</translation>
    </message>
    <message>
        <source>Forced Economic Independance dissolved.</source>
        <translation>Forced Economic Independance aufgehoben.</translation>
    </message>
    <message>
        <source>FREE TRADE!</source>
        <translation>FREE TRADE!</translation>
    </message>
    <message>
        <source>Free Trade ends.</source>
        <translation>Free Trade endet.</translation>
    </message>
    <message>
        <source>TRADE RESTRICTIONS!</source>
        <translation>TRADE RESTRICTIONS!</translation>
    </message>
    <message>
        <source>Trade Restrictions dissolved.</source>
        <translation>Trade Restrictions aufgehoben.</translation>
    </message>
    <message>
        <source>TRADE STOP!</source>
        <translation>TRADE STOP!</translation>
    </message>
</context>
</TS>
