<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutForm</name>
    <message>
        <source>About Quellar Manager</source>
        <translation>À propos de Quellar Manager</translation>
    </message>
    <message>
        <source>Quellar (2nd E.) Manager Version 2.0</source>
        <translation>Quellar (2e éd.) Manager version 2.0</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Made by players of Quellar, for its players</source>
        <translation>Fait par des joueurs de Quellar, pour ses joueurs</translation>
    </message>
    <message>
        <source>Home page of this program</source>
        <translation>Page d&apos;accueil de ce programme</translation>
    </message>
    <message>
        <source>Free to copy and share!</source>
        <translation>Libre de copier et de partager !</translation>
    </message>
    <message>
        <source>Licence: GNU GPL, version 3 or later</source>
        <translation>Licence : GNU GPL, version 3 ou ultérieure</translation>
    </message>
    <message>
        <source>Quellar Manager II %1
Free software under the GNU General Public License,
version 3 or any later version (%2)</source>
        <translation>Quellar Manager II %1
Logiciel libre sous la licence publique générale GNU,
version 3 ou toute version ultérieure (%2)</translation>
    </message>
    <message>
        <source>Official Quellar Homepage:</source>
        <translation>Site officiel de Quellar :</translation>
    </message>
    <message>
        <source>Official home page of the board game</source>
        <translation>Site officiel du jeu de plateau</translation>
    </message>
    <message>
        <source>UNofficial Quellar Site:</source>
        <translation>Site NON officiel de Quellar :</translation>
    </message>
    <message>
        <source>Unofficial site about the board game</source>
        <translation>Site non officiel sur le jeu de plateau</translation>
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
        <translation>le dossier %1 ne peut pas être créé</translation>
    </message>
</context>
<context>
    <name>ColorSelectForm</name>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Nom court</translation>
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
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Dark green</source>
        <translation>Vert foncé</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Light red</source>
        <translation>Rouge clair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>it needs a desktop to show its window on (neither DISPLAY nor WAYLAND_DISPLAY is set); start it from a desktop session</source>
        <translation>il lui faut un bureau pour afficher sa fenêtre (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini) ; lancez-le depuis une session de bureau</translation>
    </message>
    <message>
        <source>Keeps the books of a game of Quellar, the board game of interstellar empires,
for 2 to 10 players.</source>
        <translation>Tient les comptes d&apos;une partie de Quellar, le jeu de plateau des empires interstellaires,
pour 2 à 10 joueurs.</translation>
    </message>
    <message>
        <source>A saved game (.kor) to open. When the program is already running, the game is handed to it.</source>
        <translation>Une partie enregistrée (.kor) à ouvrir. Si le programme est déjà lancé, la partie lui est confiée.</translation>
    </message>
    <message>
        <source>only one saved game can be opened at a time</source>
        <translation>une seule partie enregistrée peut être ouverte à la fois</translation>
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
        <translation>Accord commercial</translation>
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
        <translation>Accord commercial : %1 et %2</translation>
    </message>
    <message>
        <source>Remove Trade Agreement: %1 and %2</source>
        <translation>Fin d&apos;accord commercial : %1 et %2</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Game Type</source>
        <translation>Type de partie</translation>
    </message>
    <message>
        <source>Race of %1</source>
        <translation>Race de %1</translation>
    </message>
    <message>
        <source>Enviro Comp. of %1</source>
        <translation>Enviro Comp. de %1</translation>
    </message>
    <message>
        <source>Sarween Tools of %1</source>
        <translation>Sarween Tools de %1</translation>
    </message>
    <message>
        <source>Micro Tech. of %1</source>
        <translation>Micro Tech. de %1</translation>
    </message>
    <message>
        <source>Space Docks of %1</source>
        <translation>Docks spatiaux de %1</translation>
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
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Give %1 to %2</source>
        <translation>Donner %1 à %2</translation>
    </message>
    <message>
        <source>Name of %1</source>
        <translation>Nom de %1</translation>
    </message>
    <message>
        <source>Tech Modifiers</source>
        <translation>Modificateurs de technologie</translation>
    </message>
</context>
<context>
    <name>DiceForm</name>
    <message>
        <source>Dice Roller</source>
        <translation>Lanceur de dés</translation>
    </message>
    <message>
        <source>Die on the %1 place</source>
        <translation>Dé à la place %1</translation>
    </message>
    <message>
        <source>Number of dice</source>
        <translation>Nombre de dés</translation>
    </message>
    <message>
        <source>Roll!</source>
        <translation>Jeter</translation>
    </message>
</context>
<context>
    <name>FileForm</name>
    <message>
        <source>Saved games</source>
        <translation>Parties enregistrées</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Error Loading File</source>
        <translation>Erreur de chargement</translation>
    </message>
    <message>
        <source>An error occured loading the file.</source>
        <translation>Une erreur s&apos;est produite au chargement du fichier.</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sauver</translation>
    </message>
    <message>
        <source>Error Saving File</source>
        <translation>Erreur d&apos;enregistrement</translation>
    </message>
    <message>
        <source>An error occured saving the file.</source>
        <translation>Une erreur s&apos;est produite à l&apos;enregistrement du fichier.</translation>
    </message>
</context>
<context>
    <name>GameKeeper</name>
    <message>
        <source>The game of the last run cannot be continued: %1.
It is kept as %2.</source>
        <translation>La partie de la dernière session ne peut pas être reprise : %1.
Elle est conservée sous %2.</translation>
    </message>
    <message>
        <source>cannot make the folder &quot;%1&quot;</source>
        <translation>impossible de créer le dossier « %1 »</translation>
    </message>
    <message>
        <source>The game %1 cannot be loaded:
%2</source>
        <translation>La partie %1 ne peut pas être chargée :
%2</translation>
    </message>
    <message>
        <source>Reading the game of the last run...</source>
        <translation>Lecture de la partie de la dernière session...</translation>
    </message>
    <message>
        <source>Loading %1...</source>
        <translation>Chargement de %1...</translation>
    </message>
</context>
<context>
    <name>GameModel</name>
    <message>
        <source>Player10</source>
        <translation>Joueur10</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>The history has grown past %1; from now on its oldest steps are dropped to make room for new ones. The game itself is kept whole.</source>
        <translation>L&apos;historique a dépassé %1 ; désormais ses plus anciennes étapes sont abandonnées pour faire place aux nouvelles. La partie elle-même est conservée entière.</translation>
    </message>
    <message>
        <source>The game cannot be kept in %1:
%2
Save it to a file to keep it.</source>
        <translation>La partie ne peut pas être conservée dans %1 :
%2
Enregistrez-la dans un fichier pour la garder.</translation>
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
        <translation>START, avant la première étape</translation>
    </message>
    <message>
        <source>%1, undone</source>
        <translation>%1, annulée</translation>
    </message>
    <message>
        <source>Step %1, %2, made at %3</source>
        <translation>Étape %1, %2, faite à %3</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Steps of the game</source>
        <translation>Étapes de la partie</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>The file %1 does not exist.</source>
        <translation>Le fichier %1 n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
    <message>
        <source>Load Game</source>
        <translation>Charger une partie</translation>
    </message>
    <message>
        <source>Save Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>Export Standings...</source>
        <translation>Exporter le classement...</translation>
    </message>
    <message>
        <source>Export History...</source>
        <translation>Exporter l&apos;historique...</translation>
    </message>
    <message>
        <source>Print Standings...</source>
        <translation>Imprimer le classement...</translation>
    </message>
    <message>
        <source>Load Planet List</source>
        <translation>Charger une liste de planètes</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Score Charts</source>
        <translation>Courbes des scores</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Tavrin house rules</source>
        <translation>Tavrin house rules</translation>
    </message>
    <message>
        <source>&amp;Notes</source>
        <translation>&amp;Notes</translation>
    </message>
    <message>
        <source>&amp;Dice Roller</source>
        <translation>Dé&amp;s</translation>
    </message>
    <message>
        <source>Tech</source>
        <translation>Techno</translation>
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
        <translation>Modificateurs de technologie</translation>
    </message>
    <message>
        <source>&amp;Laws</source>
        <translation>&amp;Lois</translation>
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
        <translation>&amp;Commerce</translation>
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
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Comme le système</translation>
    </message>
    <message>
        <source>The program speaks the language chosen from its next start on.</source>
        <translation>Le programme parle la langue choisie dès son prochain démarrage.</translation>
    </message>
    <message>
        <source>Keep the Screen Awake</source>
        <translation>Garder l&apos;écran allumé</translation>
    </message>
    <message>
        <source>Phones at the Table...</source>
        <translation>Téléphones à la table...</translation>
    </message>
</context>
<context>
    <name>NoteForm</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
</context>
<context>
    <name>PhonesControl</name>
    <message>
        <source>The phones&apos; page cannot be served: %1.</source>
        <translation>La page des téléphones ne peut pas être servie : %1.</translation>
    </message>
    <message>
        <source>The page cannot be served on %1: %2.</source>
        <translation>La page ne peut pas être servie sur %1 : %2.</translation>
    </message>
</context>
<context>
    <name>PhonesPage</name>
    <message>
        <source>en</source>
        <comment>the language of this translation as a code: de, fr, pt-BR</comment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Setting up</source>
        <translation>En préparation</translation>
    </message>
    <message>
        <source>In play</source>
        <translation>En jeu</translation>
    </message>
    <message>
        <source>Trades with</source>
        <translation>Commerce avec</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planètes</translation>
    </message>
    <message>
        <source>Docks</source>
        <translation>Docks</translation>
    </message>
    <message>
        <source>reconnecting...</source>
        <translation>reconnexion...</translation>
    </message>
</context>
<context>
    <name>PhonesWindow</name>
    <message>
        <source>Phones at the Table</source>
        <translation>Téléphones à la table</translation>
    </message>
    <message>
        <source>Every player can follow the standings on a phone on the same network: press Start, and let them scan the code.</source>
        <translation>Chaque joueur peut suivre le classement sur un téléphone du même réseau : appuyez sur Démarrer, et faites-leur scanner le code.</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Adresse réseau</translation>
    </message>
    <message>
        <source>This computer is on no network. Join it to the network the phones are on (the same Wi-Fi), then open this window again.</source>
        <translation>Cet ordinateur n&apos;est sur aucun réseau. Connectez-le au réseau des téléphones (le même Wi-Fi), puis rouvrez cette fenêtre.</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Page address</source>
        <translation>Adresse de la page</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy the page address</source>
        <translation>Copier l&apos;adresse de la page</translation>
    </message>
    <message>
        <source>QR code of the page address</source>
        <translation>Code QR de l&apos;adresse de la page</translation>
    </message>
    <message>
        <source>&amp;Network address:</source>
        <translation>Adresse &amp;réseau :</translation>
    </message>
    <message>
        <source>Page &amp;address:</source>
        <translation>Adresse de la &amp;page :</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>not served</source>
        <translation>non servie</translation>
    </message>
    <message>
        <source>Phones connected: %1</source>
        <translation>Téléphones connectés : %1</translation>
    </message>
</context>
<context>
    <name>PlanetGiving</name>
    <message>
        <source>Give to</source>
        <translation>Donner à</translation>
    </message>
    <message>
        <source>%1 given to %2</source>
        <translation>%1 donnée à %2</translation>
    </message>
</context>
<context>
    <name>PlanetListFile</name>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The planet list %1 cannot be used:
</source>
        <translation>La liste de planètes %1 ne peut pas être utilisée :
</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
</context>
<context>
    <name>PlanetListReader</name>
    <message>
        <source>%1 %2 is outside 0 to %3</source>
        <translation>%1 %2 est hors de 0 à %3</translation>
    </message>
    <message>
        <source>more than %1 planets</source>
        <translation>plus de %1 planètes</translation>
    </message>
    <message>
        <source>the list holds no planet</source>
        <translation>la liste ne contient aucune planète</translation>
    </message>
    <message>
        <source>resources</source>
        <translation>ressources</translation>
    </message>
    <message>
        <source>influence</source>
        <translation>influence</translation>
    </message>
</context>
<context>
    <name>PlanetPanel</name>
    <message>
        <source>Planet panel</source>
        <translation>Tableau des planètes</translation>
    </message>
    <message>
        <source>Planet list</source>
        <translation>Liste des planètes</translation>
    </message>
    <message>
        <source>All planets</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutre</translation>
    </message>
    <message>
        <source>Row %1 planet</source>
        <translation>Ligne %1 planète</translation>
    </message>
    <message>
        <source>Row %1 resources and influence</source>
        <translation>Ligne %1 ressources et influence</translation>
    </message>
    <message>
        <source>Planet list position</source>
        <translation>Position dans la liste des planètes</translation>
    </message>
    <message>
        <source>Drag onto a player, or press the Menu key, to give it</source>
        <translation>Glisser sur un joueur, ou appuyer sur la touche Menu, pour la donner</translation>
    </message>
</context>
<context>
    <name>PlayerColumn</name>
    <message>
        <source>Player %1 name</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>Click to name the player</source>
        <translation>Cliquer pour nommer le joueur</translation>
    </message>
    <message>
        <source>Up or Down changes the space docks</source>
        <translation>Haut ou Bas change les docks spatiaux</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planètes</translation>
    </message>
    <message>
        <source>Receive Credits</source>
        <translation>Crédits reçus</translation>
    </message>
    <message>
        <source>Space Docks</source>
        <translation>Docks</translation>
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
        <translation>Coûts des</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>technos</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The game last changed on %1 was not saved to a file.
Continue it?</source>
        <translation>La partie modifiée pour la dernière fois le %1 n&apos;a pas été enregistrée dans un fichier.
La reprendre ?</translation>
    </message>
    <message>
        <source>Start a new game? The game in progress is kept as a backup.</source>
        <translation>Commencer une nouvelle partie ? La partie en cours est conservée en sauvegarde.</translation>
    </message>
    <message>
        <source>Load the game %1?
The game in progress is kept as a backup.</source>
        <translation>Charger la partie %1 ?
La partie en cours est conservée en sauvegarde.</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Export History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history was not exported: %1.</source>
        <translation>L&apos;historique n&apos;a pas été exporté : %1.</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Étape</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Export Standings</source>
        <translation>Exporter le classement</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>The standings could not be written to %1: %2</source>
        <translation>Le classement n&apos;a pas pu être écrit dans %1 : %2</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>%1 and %2 may not trade</source>
        <translation>%1 et %2 ne peuvent pas commercer</translation>
    </message>
    <message>
        <source>the printer cannot be used</source>
        <translation>l&apos;imprimante ne peut pas être utilisée</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;</source>
        <translation>impossible d&apos;écrire « %1 »</translation>
    </message>
    <message>
        <source>standings</source>
        <translation>classement</translation>
    </message>
    <message>
        <source>Print Standings</source>
        <translation>Imprimer le classement</translation>
    </message>
    <message>
        <source>The standings were not printed: %1.</source>
        <translation>Le classement n&apos;a pas été imprimé : %1.</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Credits received</source>
        <translation>Crédits reçus</translation>
    </message>
    <message>
        <source>Planets</source>
        <translation>Planètes</translation>
    </message>
    <message>
        <source>Space docks</source>
        <translation>Docks spatiaux</translation>
    </message>
    <message>
        <source>Agreements</source>
        <translation>Accords</translation>
    </message>
</context>
<context>
    <name>RankingPanel</name>
    <message>
        <source>Turn order</source>
        <translation>Ordre du tour</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Res</source>
        <translation>Res</translation>
    </message>
    <message>
        <source>Inf</source>
        <translation>Inf</translation>
    </message>
    <message>
        <source>Rank %1 player</source>
        <translation>Rang %1 joueur</translation>
    </message>
    <message>
        <source>Rank %1 resources</source>
        <translation>Rang %1 ressources</translation>
    </message>
    <message>
        <source>Rank %1 influence</source>
        <translation>Rang %1 influence</translation>
    </message>
    <message>
        <source>In italics: a Letnev player with no trade agreement yet</source>
        <translation>En italique : un joueur Letnev encore sans accord commercial</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>it is larger than %1 MiB</source>
        <translation>il dépasse %1 Mio</translation>
    </message>
    <message>
        <source>it is larger than %1 bytes</source>
        <translation>il dépasse %1 octets</translation>
    </message>
    <message>
        <source>it is a link to a missing file</source>
        <translation>c&apos;est un lien vers un fichier absent</translation>
    </message>
    <message>
        <source>it is not a regular file (%1)</source>
        <translation>ce n&apos;est pas un fichier ordinaire (%1)</translation>
    </message>
</context>
<context>
    <name>SaveForm</name>
    <message>
        <source>Replace %1?</source>
        <translation>Remplacer %1 ?</translation>
    </message>
</context>
<context>
    <name>SavedGame</name>
    <message>
        <source>%1 is not an object</source>
        <translation>%1 n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <source>the JSON is cut short</source>
        <translation>le JSON est tronqué</translation>
    </message>
    <message>
        <source>the JSON is corrupt (%1)</source>
        <translation>le JSON est corrompu (%1)</translation>
    </message>
    <message>
        <source>player %1: &quot;%2&quot; is longer than %3 characters</source>
        <translation>joueur %1 : « %2 » dépasse %3 caractères</translation>
    </message>
    <message>
        <source>player %1: &quot;%2&quot; holds an unknown colour %3</source>
        <translation>joueur %1 : « %2 » contient une couleur inconnue %3</translation>
    </message>
    <message>
        <source>the %1 box of player %2 holds %3</source>
        <translation>la case %1 du joueur %2 contient %3</translation>
    </message>
    <message>
        <source>player %1 has %2 space docks</source>
        <translation>le joueur %1 a %2 docks spatiaux</translation>
    </message>
    <message>
        <source>the %1 cost of player %2 is %3</source>
        <translation>le coût %1 du joueur %2 est %3</translation>
    </message>
    <message>
        <source>it was made with another planet list (%1 planets in the file, %2 here)</source>
        <translation>elle a été faite avec une autre liste de planètes (%1 planètes dans le fichier, %2 ici)</translation>
    </message>
    <message>
        <source>planet %1</source>
        <translation>planète %1</translation>
    </message>
    <message>
        <source>it was made with another planet list (planet %1 is %2 in the file, %3 here)</source>
        <translation>elle a été faite avec une autre liste de planètes (la planète %1 est %2 dans le fichier, %3 ici)</translation>
    </message>
    <message>
        <source>planet %1 has owner %2</source>
        <translation>la planète %1 a le propriétaire %2</translation>
    </message>
    <message>
        <source>agreement %1</source>
        <translation>accord %1</translation>
    </message>
    <message>
        <source>an agreement of player %1 with player %2</source>
        <translation>un accord du joueur %1 avec le joueur %2</translation>
    </message>
    <message>
        <source>an agreement of player %1 with itself</source>
        <translation>un accord du joueur %1 avec lui-même</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 is listed twice</source>
        <translation>l&apos;accord des joueurs %1 et %2 figure deux fois</translation>
    </message>
    <message>
        <source>the barred pair is players %1 and %2</source>
        <translation>la paire exclue est formée des joueurs %1 et %2</translation>
    </message>
    <message>
        <source>the trade selection waits for a second player without a first</source>
        <translation>la sélection commerciale attend un second joueur sans premier</translation>
    </message>
    <message>
        <source>the trade selection</source>
        <translation>la sélection commerciale</translation>
    </message>
    <message>
        <source>the trade selection is in state %1</source>
        <translation>la sélection commerciale est dans l&apos;état %1</translation>
    </message>
    <message>
        <source>the trade selection&apos;s first player is %1</source>
        <translation>le premier joueur de la sélection commerciale est %1</translation>
    </message>
    <message>
        <source>the number of players is %1</source>
        <translation>le nombre de joueurs est %1</translation>
    </message>
    <message>
        <source>the game type %1 is unknown</source>
        <translation>le type de partie %1 est inconnu</translation>
    </message>
    <message>
        <source>the barred pair</source>
        <translation>la paire exclue</translation>
    </message>
    <message>
        <source>the laws</source>
        <translation>les lois</translation>
    </message>
    <message>
        <source>the modifiers</source>
        <translation>les modificateurs</translation>
    </message>
    <message>
        <source>the %1 modifier is %2</source>
        <translation>le modificateur %1 est %2</translation>
    </message>
    <message>
        <source>&quot;players&quot; holds %1 entries, not %2</source>
        <translation>« players » contient %1 entrées au lieu de %2</translation>
    </message>
    <message>
        <source>player %1</source>
        <translation>joueur %1</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>it is not a saved game of %1</source>
        <translation>ce n&apos;est pas une partie enregistrée de %1</translation>
    </message>
    <message>
        <source>made by a newer version (format %1)</source>
        <translation>faite par une version plus récente (format %1)</translation>
    </message>
    <message>
        <source>an unknown format (%1)</source>
        <translation>un format inconnu (%1)</translation>
    </message>
    <message>
        <source>the notes hold more than %1 characters</source>
        <translation>les notes contiennent plus de %1 caractères</translation>
    </message>
    <message>
        <source>the planet panel</source>
        <translation>le tableau des planètes</translation>
    </message>
    <message>
        <source>the planet panel shows owner %1</source>
        <translation>le tableau des planètes montre le propriétaire %1</translation>
    </message>
    <message>
        <source>the planet panel position is %1</source>
        <translation>la position du tableau des planètes est %1</translation>
    </message>
    <message>
        <source>cannot write &quot;%1&quot;: %2</source>
        <translation>impossible d&apos;écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>impossible de lire « %1 » : %2</translation>
    </message>
    <message>
        <source>is missing</source>
        <translation>manque</translation>
    </message>
    <message>
        <source>is not true or false</source>
        <translation>n&apos;est ni vrai ni faux</translation>
    </message>
    <message>
        <source>is not text</source>
        <translation>n&apos;est pas un texte</translation>
    </message>
    <message>
        <source>is not a whole number</source>
        <translation>n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>is not an object</source>
        <translation>n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>is not a list</source>
        <translation>n&apos;est pas une liste</translation>
    </message>
    <message>
        <source>planet change %1</source>
        <translation>changement de planète %1</translation>
    </message>
    <message>
        <source>agreement change %1</source>
        <translation>changement d&apos;accord %1</translation>
    </message>
    <message>
        <source>player change %1</source>
        <translation>changement de joueur %1</translation>
    </message>
    <message>
        <source>before the step</source>
        <translation>avant l&apos;étape</translation>
    </message>
    <message>
        <source>after the step</source>
        <translation>après l&apos;étape</translation>
    </message>
    <message>
        <source>the step</source>
        <translation>l&apos;étape</translation>
    </message>
    <message>
        <source>history step %1</source>
        <translation>étape %1 de l&apos;historique</translation>
    </message>
    <message>
        <source>the fingerprints</source>
        <translation>les empreintes</translation>
    </message>
    <message>
        <source>%1: %2 is given before the step only</source>
        <translation>%1 : %2 n&apos;est donné qu&apos;avant l&apos;étape</translation>
    </message>
    <message>
        <source>%1: %2 is the same before and after the step</source>
        <translation>%1 : %2 est identique avant et après l&apos;étape</translation>
    </message>
    <message>
        <source>%1: %2 is given after the step only</source>
        <translation>%1 : %2 n&apos;est donné qu&apos;après l&apos;étape</translation>
    </message>
    <message>
        <source>%1: %2 is no input of the game</source>
        <translation>%1 : %2 n&apos;est pas une entrée de la partie</translation>
    </message>
    <message>
        <source>player %1: %2 is no input of a player</source>
        <translation>joueur %1 : %2 n&apos;est pas une entrée d&apos;un joueur</translation>
    </message>
    <message>
        <source>a change of planet %1, which the planet list does not hold</source>
        <translation>un changement de la planète %1, que la liste de planètes ne contient pas</translation>
    </message>
    <message>
        <source>planet %1 changes twice</source>
        <translation>la planète %1 change deux fois</translation>
    </message>
    <message>
        <source>planet %1 keeps its owner</source>
        <translation>la planète %1 garde son propriétaire</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 changes twice</source>
        <translation>l&apos;accord des joueurs %1 et %2 change deux fois</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 stays as it was</source>
        <translation>l&apos;accord des joueurs %1 et %2 reste tel quel</translation>
    </message>
    <message>
        <source>a change of player %1</source>
        <translation>un changement du joueur %1</translation>
    </message>
    <message>
        <source>player %1 changes twice</source>
        <translation>le joueur %1 change deux fois</translation>
    </message>
    <message>
        <source>player %1 changes nothing</source>
        <translation>le joueur %1 ne change rien</translation>
    </message>
    <message>
        <source>the agreement of players %1 and %2 is made twice</source>
        <translation>l&apos;accord des joueurs %1 et %2 est conclu deux fois</translation>
    </message>
    <message>
        <source>the history</source>
        <translation>l&apos;historique</translation>
    </message>
    <message>
        <source>the history has %1 steps, and %2 of them are done</source>
        <translation>l&apos;historique a %1 étapes, dont %2 sont faites</translation>
    </message>
    <message>
        <source>it is not an object</source>
        <translation>ce n&apos;est pas un objet</translation>
    </message>
    <message>
        <source>&quot;made&quot; is not a time: %1</source>
        <translation>« made » n&apos;est pas une heure : %1</translation>
    </message>
    <message>
        <source>the fingerprint %1 is not 16 hex digits</source>
        <translation>l&apos;empreinte %1 n&apos;a pas 16 chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>it does not lead to the game after it</source>
        <translation>elle ne mène pas à la partie qui la suit</translation>
    </message>
    <message>
        <source>it does not follow the game before it</source>
        <translation>elle ne suit pas la partie qui la précède</translation>
    </message>
    <message>
        <source>it changes nothing a player records</source>
        <translation>elle ne change rien de ce qu&apos;un joueur note</translation>
    </message>
    <message>
        <source>its changes do not match its fingerprints</source>
        <translation>ses changements ne correspondent pas à ses empreintes</translation>
    </message>
</context>
<context>
    <name>ScoreChartsForm</name>
    <message>
        <source>Score Charts</source>
        <translation>Courbes des scores</translation>
    </message>
    <message>
        <source>&amp;Chart:</source>
        <translation>&amp;Courbe :</translation>
    </message>
    <message>
        <source>&amp;Along:</source>
        <translation>&amp;Selon :</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Étapes</translation>
    </message>
    <message>
        <source>Clock time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>ScoreHistory</name>
    <message>
        <source>Influence</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Credits received</source>
        <translation>Crédits reçus</translation>
    </message>
    <message>
        <source>Planets held</source>
        <translation>Planètes détenues</translation>
    </message>
    <message>
        <source>%1 at START</source>
        <translation>%1 au START</translation>
    </message>
    <message numerus="yes">
        <source>%1 after %n step(s)</source>
        <translation>
            <numerusform>%1 après %n étape</numerusform>
            <numerusform>%1 après %n étapes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScreenAwake</name>
    <message>
        <source>A game is in progress</source>
        <translation>Une partie est en cours</translation>
    </message>
</context>
<context>
    <name>SetupPanel</name>
    <message>
        <source>Set-up panel</source>
        <translation>Tableau de mise en place</translation>
    </message>
    <message>
        <source>Game Setup</source>
        <translation>Mise en place</translation>
    </message>
    <message>
        <source>Number of Players</source>
        <translation>Joueurs</translation>
    </message>
    <message>
        <source>Number of players</source>
        <translation>Nombre de joueurs</translation>
    </message>
    <message>
        <source>Game Type:</source>
        <translation>Partie :</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Expansion</source>
        <translation>Extension</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Perso</translation>
    </message>
    <message>
        <source>Select Races Below</source>
        <translation>Choisir les races</translation>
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
        <translation>KOR est déjà lancé !</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message>
        <source>%1 and %2 may not trade</source>
        <translation>%1 et %2 ne peuvent pas commercer</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Joueur %1</translation>
    </message>
    <message>
        <source>Player %1 named %2</source>
        <translation>Joueur %1 nommé %2</translation>
    </message>
    <message>
        <source>%1, player %2</source>
        <translation>%1, joueur %2</translation>
    </message>
    <message>
        <source>%1 trades with %2</source>
        <translation>%1 commerce avec %2</translation>
    </message>
    <message>
        <source>Nobody trades yet</source>
        <translation>Personne ne commerce encore</translation>
    </message>
    <message>
        <source>%1 given to %2</source>
        <translation>%1 donnée à %2</translation>
    </message>
    <message>
        <source>%1 no longer trades with %2</source>
        <translation>%1 ne commerce plus avec %2</translation>
    </message>
    <message>
        <source>%1 and %2 may trade again</source>
        <translation>%1 et %2 peuvent de nouveau commercer</translation>
    </message>
    <message>
        <source>%1 set</source>
        <translation>%1 en vigueur</translation>
    </message>
    <message>
        <source>%1 lifted</source>
        <translation>%1 levée</translation>
    </message>
    <message>
        <source>%1 is in italics: a Letnev player with no trade agreement yet</source>
        <translation>%1 est en italique : un joueur Letnev encore sans accord commercial</translation>
    </message>
</context>
<context>
    <name>StandingsServer</name>
    <message>
        <source>%1 is not an address of this computer</source>
        <translation>%1 n&apos;est pas une adresse de cet ordinateur</translation>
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
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Race</source>
        <translation>Race</translation>
    </message>
    <message>
        <source>Influence</source>
        <translation>Influence</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Credits
received</source>
        <translation>Crédits
reçus</translation>
    </message>
    <message>
        <source>Planets
held</source>
        <translation>Planètes
détenues</translation>
    </message>
    <message>
        <source>Space
docks</source>
        <translation>Docks
spatiaux</translation>
    </message>
    <message>
        <source>Trades with</source>
        <translation>Commerce avec</translation>
    </message>
    <message>
        <source>Standings</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>in italics: no trade agreement yet</source>
        <translation>en italique : pas encore d&apos;accord commercial</translation>
    </message>
    <message>
        <source>In italics: a Letnev player with no trade agreement yet</source>
        <translation>En italique : un joueur Letnev encore sans accord commercial</translation>
    </message>
    <message>
        <source>Rank %1 player</source>
        <translation>Rang %1 joueur</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>not with %1</source>
        <translation>pas avec %1</translation>
    </message>
    <message>
        <source>Rank %1, %2, influence %3, resources %4, credits received %5, planets %6, space docks %7</source>
        <translation>Rang %1, %2, influence %3, ressources %4, crédits reçus %5, planètes %6, docks spatiaux %7</translation>
    </message>
    <message>
        <source>%1 (%2 and %3)</source>
        <translation>%1 (%2 et %3)</translation>
    </message>
    <message>
        <source>In force: no law or house rule</source>
        <translation>En vigueur : aucune loi ni règle maison</translation>
    </message>
    <message>
        <source>In force: %1</source>
        <translation>En vigueur : %1</translation>
    </message>
    <message>
        <source>Last: %1, %2</source>
        <translation>Dernier : %1, %2</translation>
    </message>
</context>
<context>
    <name>TableCharts</name>
    <message>
        <source>%1 is not installed beside the program</source>
        <translation>%1 n&apos;est pas installé à côté du programme</translation>
    </message>
    <message>
        <source>%1 is not a plugin of this program</source>
        <translation>%1 n&apos;est pas un greffon de ce programme</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1 is from another version of the program: it offers %2 of version %3, this version needs %4 of version %5</source>
        <translation>%1 vient d&apos;une autre version du programme : il offre %2 en version %3, cette version demande %4 en version %5</translation>
    </message>
    <message>
        <source>%1 does not offer the charts</source>
        <translation>%1 n&apos;offre pas les courbes</translation>
    </message>
</context>
<context>
    <name>TablePhones</name>
    <message>
        <source>%1 does not offer the phones&apos; page</source>
        <translation>%1 n&apos;offre pas la page des téléphones</translation>
    </message>
</context>
<context>
    <name>TableWindows</name>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>The score charts cannot be shown: %1.</source>
        <translation>Les courbes des scores ne peuvent pas être affichées : %1.</translation>
    </message>
</context>
<context>
    <name>TechChart</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>Needs no other technology</source>
        <translation>N&apos;exige aucune autre technologie</translation>
    </message>
    <message>
        <source>Needs %1</source>
        <translation>Exige %1</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>= AND</source>
        <translation>= ET</translation>
    </message>
    <message>
        <source>A diamond joins two technologies needed together</source>
        <translation>Un losange relie deux technologies exigées ensemble</translation>
    </message>
    <message>
        <source>Quellar Technology Flowchart (Standard)</source>
        <translation>Arbre des technologies de Quellar (Standard)</translation>
    </message>
    <message>
        <source>Quellar Technology Flowchart (Hope&apos;s End)</source>
        <translation>Arbre des technologies de Quellar (Hope&apos;s End)</translation>
    </message>
</context>
<context>
    <name>TechModForm</name>
    <message>
        <source>Tech cost modifiers</source>
        <translation>Modificateurs de coût des technologies</translation>
    </message>
    <message>
        <source>%1 technology cost shift</source>
        <translation>Décalage du coût de la technologie %1</translation>
    </message>
</context>
<context>
    <name>TradePanel</name>
    <message>
        <source>There are no Trade Agreements in play.</source>
        <translation>Aucun accord commercial en jeu.</translation>
    </message>
    <message>
        <source>There is one Trade Agreement in play.</source>
        <translation>Un accord commercial en jeu.</translation>
    </message>
    <message>
        <source>There are %1 Trade Agreements in play.</source>
        <translation>%1 accords commerciaux en jeu.</translation>
    </message>
    <message>
        <source>Trade panel</source>
        <translation>Tableau du commerce</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Trade information</source>
        <translation>Message du commerce</translation>
    </message>
</context>
<context>
    <name>TradeSelection</name>
    <message>
        <source>Select First Player...</source>
        <translation>Choisir le premier joueur...</translation>
    </message>
    <message>
        <source>Press Add to make a Trade Agreement</source>
        <translation>Ajouter pour un accord</translation>
    </message>
    <message>
        <source>Select first player...</source>
        <translation>Choisir le premier joueur...</translation>
    </message>
    <message>
        <source>There are no Trade Agreements to remove.</source>
        <translation>Il n&apos;y a aucun accord commercial à retirer.</translation>
    </message>
    <message>
        <source>%1 makes Trade Agreement with...</source>
        <translation>%1 conclut un accord commercial avec...</translation>
    </message>
    <message>
        <source>%1 breaks Trade Agreement with...</source>
        <translation>%1 rompt l&apos;accord commercial avec...</translation>
    </message>
    <message>
        <source>%1 is not allowed to trade with...</source>
        <translation>%1 n&apos;a pas le droit de commercer avec...</translation>
    </message>
    <message>
        <source>%1 and %2 are not allowed to trade with eachother</source>
        <translation>%1 et %2 n&apos;ont pas le droit de commercer ensemble</translation>
    </message>
    <message>
        <source>%1 and %2 already have a TA</source>
        <translation>%1 et %2 ont déjà un AC</translation>
    </message>
    <message>
        <source>%1 and %2 make a TA</source>
        <translation>%1 et %2 concluent un AC</translation>
    </message>
    <message>
        <source>%1 &amp; %2 don&apos;t have a TA to break</source>
        <translation>%1 &amp; %2 n&apos;ont pas d&apos;AC à rompre</translation>
    </message>
    <message>
        <source>%1 and %2 break their TA</source>
        <translation>%1 et %2 rompent leur AC</translation>
    </message>
    <message>
        <source>Forced Economic Independance dissolved.</source>
        <translation>Forced Economic Independance levée.</translation>
    </message>
    <message>
        <source>FREE TRADE!</source>
        <translation>FREE TRADE !</translation>
    </message>
    <message>
        <source>Free Trade ends.</source>
        <translation>Fin du Free Trade.</translation>
    </message>
    <message>
        <source>TRADE RESTRICTIONS!</source>
        <translation>TRADE RESTRICTIONS !</translation>
    </message>
    <message>
        <source>Trade Restrictions dissolved.</source>
        <translation>Trade Restrictions levées.</translation>
    </message>
    <message>
        <source>TRADE STOP!</source>
        <translation>TRADE STOP !</translation>
    </message>
</context>
</TS>
