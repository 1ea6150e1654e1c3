"""The item names of the hidden-object rounds in the seven languages (EN DE ES FR IT NL PT).
English is the name itself with a capital letter; the table gives the other six."""

_TABLE = """
accordion|Akkordeon|Acordeón|Accordéon|Fisarmonica|Accordeon|Acordeão
adhesive bandage|Pflaster|Tirita|Pansement|Cerotto|Pleister|Penso rápido
admission tickets|Eintrittskarten|Entradas|Billets d'entrée|Biglietti d'ingresso|Toegangskaarten|Bilhetes de entrada
alarm clock|Wecker|Despertador|Réveil|Sveglia|Wekker|Despertador
alien|Außerirdischer|Extraterrestre|Extraterrestre|Alieno|Buitenaards wezen|Extraterrestre
amphora|Amphore|Ánfora|Amphore|Anfora|Amfoor|Ânfora
ant|Ameise|Hormiga|Fourmi|Formica|Mier|Formiga
apple|Apfel|Manzana|Pomme|Mela|Appel|Maçã
avocado|Avocado|Aguacate|Avocat|Avocado|Avocado|Abacate
axe|Axt|Hacha|Hache|Ascia|Bijl|Machado
backpack|Rucksack|Mochila|Sac à dos|Zaino|Rugzak|Mochila
baguette|Baguette|Baguette|Baguette|Baguette|Stokbrood|Baguete
balloon|Luftballon|Globo|Ballon|Palloncino|Ballon|Balão
banana|Banane|Plátano|Banane|Banana|Banaan|Banana
banjo|Banjo|Banjo|Banjo|Banjo|Banjo|Banjo
baseball|Baseball|Pelota de béisbol|Balle de baseball|Palla da baseball|Honkbal|Bola de basebol
basket|Korb|Cesta|Panier|Cestino|Mand|Cesto
basketball|Basketball|Balón de baloncesto|Ballon de basket|Pallone da basket|Basketbal|Bola de basquetebol
bat|Fledermaus|Murciélago|Chauve-souris|Pipistrello|Vleermuis|Morcego
battery|Batterie|Pila|Pile|Batteria|Batterij|Pilha
bee|Biene|Abeja|Abeille|Ape|Bij|Abelha
beetle|Käfer|Escarabajo|Scarabée|Scarabeo|Kever|Escaravelho
bell|Glocke|Campana|Cloche|Campana|Bel|Sino
bellhop bell|Tischklingel|Timbre de mostrador|Sonnette de comptoir|Campanello da banco|Tafelbel|Campainha de balcão
bicycle|Fahrrad|Bicicleta|Vélo|Bicicletta|Fiets|Bicicleta
bikini|Bikini|Biquini|Bikini|Bikini|Bikini|Biquíni
bird|Vogel|Pájaro|Oiseau|Uccellino|Vogel|Pássaro
bookmark|Lesezeichen|Marcapáginas|Marque-page|Segnalibro|Boekenlegger|Marcador
books|Bücher|Libros|Livres|Libri|Boeken|Livros
boot|Stiefel|Bota|Botte|Stivale|Laars|Bota
bouquet|Blumenstrauß|Ramo de flores|Bouquet|Mazzo di fiori|Boeket|Ramo de flores
bow and arrow|Pfeil und Bogen|Arco y flecha|Arc et flèche|Arco e freccia|Pijl en boog|Arco e flecha
bowling ball|Bowlingkugel|Bola de bolos|Boule de bowling|Palla da bowling|Bowlingbal|Bola de bowling
boxing glove|Boxhandschuh|Guante de boxeo|Gant de boxe|Guantone|Bokshandschoen|Luva de boxe
bread|Brot|Pan|Pain|Pane|Brood|Pão
brick|Ziegelstein|Ladrillo|Brique|Mattone|Baksteen|Tijolo
briefcase|Aktentasche|Maletín|Mallette|Valigetta|Aktetas|Pasta
broccoli|Brokkoli|Brócoli|Brocoli|Broccolo|Broccoli|Brócolos
broom|Besen|Escoba|Balai|Scopa|Bezem|Vassoura
bucket|Eimer|Cubo|Seau|Secchio|Emmer|Balde
butter|Butter|Mantequilla|Beurre|Burro|Boter|Manteiga
butterfly|Schmetterling|Mariposa|Papillon|Farfalla|Vlinder|Borboleta
cactus|Kaktus|Cactus|Cactus|Cactus|Cactus|Cato
cake|Kuchen|Tarta|Gâteau|Torta|Taart|Bolo
calendar|Kalender|Calendario|Calendrier|Calendario|Kalender|Calendário
camera|Kamera|Cámara|Appareil photo|Macchina fotografica|Fototoestel|Máquina fotográfica
candle|Kerze|Vela|Bougie|Candela|Kaars|Vela
candy|Bonbon|Caramelo|Bonbon|Caramella|Snoepje|Rebuçado
canoe|Kanu|Canoa|Canoë|Canoa|Kano|Canoa
cap|Kappe|Gorra|Casquette|Berretto|Pet|Boné
card index|Karteikasten|Fichero|Fichier|Schedario|Kaartenbak|Ficheiro
carp streamer|Karpfenfahne|Cometa de carpa|Manche à air carpe|Aquilone a carpa|Karpervlag|Bandeira de carpa
carrot|Karotte|Zanahoria|Carotte|Carota|Wortel|Cenoura
cat|Katze|Gato|Chat|Gatto|Kat|Gato
caterpillar|Raupe|Oruga|Chenille|Bruco|Rups|Lagarta
cd|CD|CD|CD|CD|Cd|CD
chain|Kette|Cadena|Chaîne|Catena|Ketting|Corrente
cheese|Käse|Queso|Fromage|Formaggio|Kaas|Queijo
cherries|Kirschen|Cerezas|Cerises|Ciliegie|Kersen|Cerejas
cherry blossom|Kirschblüte|Flor de cerezo|Fleur de cerisier|Fiore di ciliegio|Kersenbloesem|Flor de cerejeira
chess pawn|Schachfigur|Peón de ajedrez|Pion d'échecs|Pedone|Schaakpion|Peão de xadrez
chestnut|Kastanie|Castaña|Châtaigne|Castagna|Kastanje|Castanha
chipmunk|Streifenhörnchen|Ardilla listada|Tamia|Scoiattolo striato|Wangzakeekhoorn|Esquilo
chocolate bar|Schokoladentafel|Tableta de chocolate|Tablette de chocolat|Tavoletta di cioccolato|Chocoladereep|Tablete de chocolate
chopsticks|Essstäbchen|Palillos|Baguettes|Bacchette|Eetstokjes|Pauzinhos
christmas tree|Weihnachtsbaum|Árbol de Navidad|Sapin de Noël|Albero di Natale|Kerstboom|Árvore de Natal
clapper board|Filmklappe|Claqueta|Clap de cinéma|Ciak|Filmklapper|Claquete
clipboard|Klemmbrett|Portapapeles|Porte-bloc|Portablocco|Klembord|Prancheta
closed umbrella|Zugeklappter Schirm|Paraguas cerrado|Parapluie fermé|Ombrello chiuso|Dichte paraplu|Guarda-chuva fechado
clover|Kleeblatt|Trébol|Trèfle|Quadrifoglio|Klavertje|Trevo
clutch bag|Clutch|Bolso de mano|Pochette|Pochette|Clutch|Carteira de mão
coat|Mantel|Abrigo|Manteau|Cappotto|Jas|Casaco
cobweb|Spinnennetz|Telaraña|Toile d'araignée|Ragnatela|Spinnenweb|Teia de aranha
cockroach|Kakerlake|Cucaracha|Cafard|Scarafaggio|Kakkerlak|Barata
coconut|Kokosnuss|Coco|Noix de coco|Noce di cocco|Kokosnoot|Coco
coffee cup|Kaffeetasse|Taza de café|Tasse de café|Tazza di caffè|Koffiekop|Chávena de café
coffin|Sarg|Ataúd|Cercueil|Bara|Doodskist|Caixão
comb|Kamm|Peine|Peigne|Pettine|Kam|Pente
compass|Kompass|Brújula|Boussole|Bussola|Kompas|Bússola
computer keyboard|Computertastatur|Teclado|Clavier d'ordinateur|Tastiera|Toetsenbord|Teclado
computer mouse|Computermaus|Ratón|Souris d'ordinateur|Mouse|Computermuis|Rato
construction sign|Baustellenschild|Señal de obras|Panneau de chantier|Cartello lavori|Bouwbord|Sinal de obras
control knobs|Drehregler|Mandos|Boutons de réglage|Manopole|Draaiknoppen|Botões de controlo
cookie|Keks|Galleta|Biscuit|Biscotto|Koekje|Bolacha
cooking pot|Kochtopf|Olla|Marmite|Pentola|Kookpan|Panela
coral|Koralle|Coral|Corail|Corallo|Koraal|Coral
crab|Krabbe|Cangrejo|Crabe|Granchio|Krab|Caranguejo
crayon|Wachsmalstift|Cera de colores|Crayon de cire|Pastello a cera|Waskrijtje|Lápis de cera
credit card|Kreditkarte|Tarjeta de crédito|Carte bancaire|Carta di credito|Creditcard|Cartão de crédito
cricket|Grille|Grillo|Grillon|Grillo|Krekel|Grilo
cricket bat|Kricketschläger|Bate de críquet|Batte de cricket|Mazza da cricket|Cricketbat|Taco de críquete
croissant|Croissant|Cruasán|Croissant|Cornetto|Croissant|Croissant
crossed swords|Gekreuzte Schwerter|Espadas cruzadas|Épées croisées|Spade incrociate|Gekruiste zwaarden|Espadas cruzadas
crown|Krone|Corona|Couronne|Corona|Kroon|Coroa
crystal ball|Kristallkugel|Bola de cristal|Boule de cristal|Sfera di cristallo|Glazen bol|Bola de cristal
cupcake|Cupcake|Magdalena|Cupcake|Cupcake|Cupcake|Queque
daisy|Gänseblümchen|Margarita|Marguerite|Margherita|Madeliefje|Margarida
dart|Dartpfeil|Dardo|Fléchette|Freccetta|Dartpijl|Dardo
desktop computer|Computer|Ordenador|Ordinateur|Computer|Computer|Computador
die|Würfel|Dado|Dé|Dado|Dobbelsteen|Dado
diving mask|Taucherbrille|Gafas de buceo|Masque de plongée|Maschera da sub|Duikbril|Máscara de mergulho
dna|DNA|ADN|ADN|DNA|DNA|ADN
dog|Hund|Perro|Chien|Cane|Hond|Cão
doughnut|Donut|Dónut|Beignet|Ciambella|Donut|Donut
dress|Kleid|Vestido|Robe|Vestito|Jurk|Vestido
droplet|Tropfen|Gota|Goutte|Goccia|Druppel|Gota
drum|Trommel|Tambor|Tambour|Tamburo|Trommel|Tambor
duck|Ente|Pato|Canard|Anatra|Eend|Pato
egg|Ei|Huevo|Œuf|Uovo|Ei|Ovo
egg nest|Nest mit Eiern|Nido con huevos|Nid avec des œufs|Nido con uova|Nest met eieren|Ninho com ovos
eggplant|Aubergine|Berenjena|Aubergine|Melanzana|Aubergine|Beringela
envelope|Briefumschlag|Sobre|Enveloppe|Busta|Envelop|Envelope
fallen leaf|Herbstblatt|Hoja caída|Feuille morte|Foglia caduta|Afgevallen blad|Folha caída
fax machine|Faxgerät|Fax|Fax|Fax|Faxapparaat|Fax
feather|Feder|Pluma|Plume|Piuma|Veer|Pena
file folder|Aktenordner|Carpeta|Chemise|Cartellina|Map|Pasta de arquivo
film frames|Filmstreifen|Tira de película|Pellicule|Pellicola|Filmstrook|Película
film projector|Filmprojektor|Proyector de cine|Projecteur de film|Proiettore|Filmprojector|Projetor de cinema
fire extinguisher|Feuerlöscher|Extintor|Extincteur|Estintore|Brandblusser|Extintor
firecracker|Böller|Petardo|Pétard|Petardo|Rotje|Petardo
fishing rod|Angel|Caña de pescar|Canne à pêche|Canna da pesca|Hengel|Cana de pesca
flashlight|Taschenlampe|Linterna|Lampe de poche|Torcia|Zaklamp|Lanterna
flat shoe|Ballerina|Bailarina|Ballerine|Ballerina|Ballerina|Sabrina
floppy disk|Diskette|Disquete|Disquette|Floppy disk|Diskette|Disquete
flute|Flöte|Flauta|Flûte|Flauto|Fluit|Flauta
folding fan|Fächer|Abanico|Éventail|Ventaglio|Waaier|Leque
football|Football|Balón de fútbol americano|Ballon de football américain|Pallone da football|American football|Bola de futebol americano
fountain pen|Füller|Pluma estilográfica|Stylo plume|Penna stilografica|Vulpen|Caneta de tinta permanente
framed picture|Bild im Rahmen|Cuadro|Tableau|Quadro|Schilderij|Quadro
frog|Frosch|Rana|Grenouille|Rana|Kikker|Rã
frying pan|Bratpfanne|Sartén|Poêle|Padella|Koekenpan|Frigideira
fuel pump|Zapfsäule|Surtidor|Pompe à essence|Pompa di benzina|Benzinepomp|Bomba de gasolina
game controller|Controller|Mando|Manette|Joypad|Spelcontroller|Comando
garlic|Knoblauch|Ajo|Ail|Aglio|Knoflook|Alho
gear|Zahnrad|Engranaje|Engrenage|Ingranaggio|Tandwiel|Roda dentada
gem|Edelstein|Gema|Pierre précieuse|Gemma|Edelsteen|Pedra preciosa
ghost|Gespenst|Fantasma|Fantôme|Fantasma|Spookje|Fantasma
gift|Geschenk|Regalo|Cadeau|Regalo|Cadeau|Presente
glasses|Brille|Gafas|Lunettes|Occhiali|Bril|Óculos
globe|Globus|Globo terráqueo|Globe|Mappamondo|Wereldbol|Globo
gloves|Handschuhe|Guantes|Gants|Guanti|Handschoenen|Luvas
goggles|Schutzbrille|Gafas protectoras|Lunettes de protection|Occhialini|Veiligheidsbril|Óculos de proteção
graduation cap|Doktorhut|Birrete|Toque de diplômé|Tocco|Afstudeerhoed|Capelo
grapes|Weintrauben|Uvas|Raisins|Uva|Druiven|Uvas
guitar|Gitarre|Guitarra|Guitare|Chitarra|Gitaar|Guitarra
hammer|Hammer|Martillo|Marteau|Martello|Hamer|Martelo
handbag|Handtasche|Bolso|Sac à main|Borsetta|Handtas|Mala
headphones|Kopfhörer|Auriculares|Casque audio|Cuffie|Koptelefoon|Auscultadores
hedgehog|Igel|Erizo|Hérisson|Riccio|Egel|Ouriço
helmet|Helm|Casco|Casque|Casco|Helm|Capacete
herb|Kräuter|Hierbas|Herbes|Erbe|Kruiden|Ervas
hibiscus|Hibiskus|Hibisco|Hibiscus|Ibisco|Hibiscus|Hibisco
high heel|Stöckelschuh|Zapato de tacón|Escarpin|Scarpa col tacco|Pump|Sapato de salto alto
hiking boot|Wanderschuh|Bota de montaña|Chaussure de randonnée|Scarpone|Wandelschoen|Bota de caminhada
hockey stick|Hockeyschläger|Palo de hockey|Crosse de hockey|Mazza da hockey|Hockeystick|Stick de hóquei
hook|Haken|Gancho|Crochet|Gancio|Haak|Gancho
hourglass|Sanduhr|Reloj de arena|Sablier|Clessidra|Zandloper|Ampulheta
hyacinth|Hyazinthe|Jacinto|Jacinthe|Giacinto|Hyacint|Jacinto
ice skate|Schlittschuh|Patín de hielo|Patin à glace|Pattino da ghiaccio|Schaats|Patim de gelo
jack-o-lantern|Kürbislaterne|Calabaza de Halloween|Citrouille d'Halloween|Zucca di Halloween|Pompoenlantaarn|Abóbora de Halloween
jar|Glas|Tarro|Bocal|Barattolo|Pot|Frasco
jeans|Jeans|Vaqueros|Jean|Jeans|Spijkerbroek|Calças de ganga
joystick|Joystick|Joystick|Joystick|Joystick|Joystick|Joystick
juice cup|Saftbecher|Vaso de zumo|Gobelet de jus|Bicchiere di succo|Sapbeker|Copo de sumo
key|Schlüssel|Llave|Clé|Chiave|Sleutel|Chave
keyboard piano|Keyboard|Teclado musical|Clavier|Tastiera musicale|Keyboard|Teclado musical
kick scooter|Tretroller|Patinete|Trottinette|Monopattino|Step|Trotinete
kimono|Kimono|Kimono|Kimono|Kimono|Kimono|Quimono
kitchen knife|Küchenmesser|Cuchillo de cocina|Couteau de cuisine|Coltello da cucina|Keukenmes|Faca de cozinha
kite|Drachen|Cometa|Cerf-volant|Aquilone|Vlieger|Papagaio de papel
kiwi|Kiwi|Kiwi|Kiwi|Kiwi|Kiwi|Kiwi
label|Etikett|Etiqueta|Étiquette|Etichetta|Label|Etiqueta
ladder|Leiter|Escalera|Échelle|Scala|Ladder|Escada
ladies hat|Damenhut|Sombrero de dama|Chapeau de dame|Cappello da donna|Dameshoed|Chapéu de senhora
laptop|Laptop|Portátil|Ordinateur portable|Portatile|Laptop|Portátil
ledger|Kassenbuch|Libro de cuentas|Registre|Registro|Kasboek|Livro de contas
lemon|Zitrone|Limón|Citron|Limone|Citroen|Limão
lifebuoy|Rettungsring|Salvavidas|Bouée|Salvagente|Reddingsboei|Boia
light bulb|Glühbirne|Bombilla|Ampoule|Lampadina|Gloeilamp|Lâmpada
lipstick|Lippenstift|Pintalabios|Rouge à lèvres|Rossetto|Lippenstift|Batom
lizard|Eidechse|Lagartija|Lézard|Lucertola|Hagedis|Lagartixa
lollipop|Lutscher|Piruleta|Sucette|Lecca-lecca|Lolly|Chupa-chupa
lotion bottle|Lotionsflasche|Bote de loción|Flacon de lotion|Flacone di crema|Fles lotion|Frasco de loção
lotus|Lotusblüte|Flor de loto|Lotus|Fiore di loto|Lotusbloem|Flor de lótus
loudspeaker|Lautsprecher|Altavoz|Haut-parleur|Altoparlante|Luidspreker|Altifalante
magic wand|Zauberstab|Varita mágica|Baguette magique|Bacchetta magica|Toverstaf|Varinha mágica
mahjong tile|Mahjong-Stein|Ficha de mahjong|Tuile de mahjong|Tessera del mahjong|Mahjongsteen|Peça de mahjong
mailbox|Briefkasten|Buzón|Boîte aux lettres|Cassetta delle lettere|Brievenbus|Caixa do correio
mantel clock|Kaminuhr|Reloj de chimenea|Pendule|Orologio da camino|Schouwklok|Relógio de lareira
maple leaf|Ahornblatt|Hoja de arce|Feuille d'érable|Foglia d'acero|Esdoornblad|Folha de ácer
medal|Medaille|Medalla|Médaille|Medaglia|Medaille|Medalha
megaphone|Megafon|Megáfono|Mégaphone|Megafono|Megafoon|Megafone
memo|Notizzettel|Nota|Mémo|Promemoria|Briefje|Bilhete
microphone|Mikrofon|Micrófono|Micro|Microfono|Microfoon|Microfone
microscope|Mikroskop|Microscopio|Microscope|Microscopio|Microscoop|Microscópio
military helmet|Soldatenhelm|Casco militar|Casque militaire|Elmetto militare|Legerhelm|Capacete militar
milk carton|Milchtüte|Cartón de leche|Brique de lait|Cartone del latte|Melkpak|Pacote de leite
mirror|Spiegel|Espejo|Miroir|Specchio|Spiegel|Espelho
mirror ball|Discokugel|Bola de discoteca|Boule à facettes|Palla da discoteca|Discobal|Bola de espelhos
motor scooter|Motorroller|Scooter|Scooter|Scooter|Scooter|Lambreta
mouse|Maus|Ratón|Souris|Topolino|Muis|Rato
mouse trap|Mausefalle|Ratonera|Tapette|Trappola per topi|Muizenval|Ratoeira
mushroom|Pilz|Seta|Champignon|Fungo|Paddenstoel|Cogumelo
necktie|Krawatte|Corbata|Cravate|Cravatta|Stropdas|Gravata
nest|Nest|Nido|Nid|Nido|Nest|Ninho
nesting dolls|Matroschkas|Matrioskas|Poupées russes|Matrioske|Matroesjka's|Matrioscas
newspaper|Zeitung|Periódico|Journal|Giornale|Krant|Jornal
newspaper roll|Zeitungsrolle|Periódico enrollado|Journal roulé|Giornale arrotolato|Opgerolde krant|Jornal enrolado
notebook|Notizbuch|Cuaderno|Carnet|Quaderno|Schrift|Caderno
nut and bolt|Schraube und Mutter|Tuerca y tornillo|Écrou et boulon|Dado e bullone|Moer en bout|Porca e parafuso
oil drum|Ölfass|Bidón de aceite|Baril de pétrole|Fusto d'olio|Olievat|Bidão de óleo
oil lamp|Öllampe|Lámpara de aceite|Lampe à huile|Lampada a olio|Olielamp|Candeeiro a óleo
old key|Alter Schlüssel|Llave antigua|Vieille clé|Chiave antica|Oude sleutel|Chave antiga
olive|Olive|Aceituna|Olive|Oliva|Olijf|Azeitona
onion|Zwiebel|Cebolla|Oignon|Cipolla|Ui|Cebola
open book|Offenes Buch|Libro abierto|Livre ouvert|Libro aperto|Open boek|Livro aberto
owl|Eule|Búho|Hibou|Gufo|Uil|Coruja
package|Paket|Paquete|Colis|Pacco|Pakket|Encomenda
padlock|Vorhängeschloss|Candado|Cadenas|Lucchetto|Hangslot|Cadeado
pager|Pager|Busca|Bipeur|Cercapersone|Pieper|Pager
paintbrush|Pinsel|Pincel|Pinceau|Pennello|Penseel|Pincel
palette|Malpalette|Paleta|Palette|Tavolozza|Palet|Paleta
palm tree|Palme|Palmera|Palmier|Palma|Palmboom|Palmeira
pancakes|Pfannkuchen|Tortitas|Crêpes|Pancake|Pannenkoeken|Panquecas
paper lantern|Papierlaterne|Farolillo de papel|Lanterne en papier|Lanterna di carta|Lampion|Lanterna de papel
paperclip|Büroklammer|Clip|Trombone|Graffetta|Paperclip|Clipe
parrot|Papagei|Loro|Perroquet|Pappagallo|Papegaai|Papagaio
party popper|Knallbonbon|Cañón de confeti|Cotillon|Sparacoriandoli|Confettikanon|Lança-confetes
peach|Pfirsich|Melocotón|Pêche|Pesca|Perzik|Pêssego
pear|Birne|Pera|Poire|Pera|Peer|Pera
pen|Kugelschreiber|Bolígrafo|Stylo|Penna|Pen|Caneta
pencil|Bleistift|Lápiz|Crayon|Matita|Potlood|Lápis
pepper|Paprika|Pimiento|Poivron|Peperone|Paprika|Pimento
performing arts|Theatermasken|Máscaras de teatro|Masques de théâtre|Maschere teatrali|Theatermaskers|Máscaras de teatro
petri dish|Petrischale|Placa de Petri|Boîte de Petri|Piastra di Petri|Petrischaal|Placa de Petri
pickaxe|Spitzhacke|Pico|Pioche|Piccone|Houweel|Picareta
pickup truck|Pick-up|Camioneta|Pick-up|Pick-up|Pick-up|Carrinha
pie|Pastete|Pastel|Tourte|Crostata|Taart|Tarte
pill|Tablette|Pastilla|Pilule|Pillola|Pil|Comprimido
pinata|Piñata|Piñata|Piñata|Pignatta|Piñata|Piñata
pine tree|Tanne|Pino|Sapin|Pino|Den|Pinheiro
pineapple|Ananas|Piña|Ananas|Ananas|Ananas|Ananás
pizza|Pizza|Pizza|Pizza|Pizza|Pizza|Piza
playing card|Spielkarte|Naipe|Carte à jouer|Carta da gioco|Speelkaart|Carta de jogar
plug|Stecker|Enchufe|Prise|Spina|Stekker|Ficha
plunger|Pümpel|Desatascador|Ventouse|Sturalavandini|Ontstopper|Desentupidor
pool ball|Billardkugel|Bola de billar|Boule de billard|Palla da biliardo|Biljartbal|Bola de bilhar
popcorn|Popcorn|Palomitas|Pop-corn|Popcorn|Popcorn|Pipocas
postal horn|Posthorn|Corneta de posta|Cor postal|Corno postale|Posthoorn|Corneta postal
postbox|Postkasten|Buzón de correos|Boîte postale|Buca delle lettere|Postbus|Marco do correio
potato|Kartoffel|Patata|Pomme de terre|Patata|Aardappel|Batata
potted plant|Topfpflanze|Planta en maceta|Plante en pot|Pianta in vaso|Potplant|Planta em vaso
prayer beads|Gebetskette|Rosario|Chapelet|Rosario|Gebedskralen|Terço
pretzel|Brezel|Pretzel|Bretzel|Pretzel|Krakeling|Pretzel
printer|Drucker|Impresora|Imprimante|Stampante|Printer|Impressora
purse|Geldbörse|Monedero|Porte-monnaie|Portamonete|Portemonnee|Porta-moedas
pushpin|Reißzwecke|Chincheta|Punaise|Puntina|Punaise|Pionés
puzzle piece|Puzzleteil|Pieza de puzle|Pièce de puzzle|Tessera di puzzle|Puzzelstukje|Peça de puzzle
rabbit|Kaninchen|Conejo|Lapin|Coniglio|Konijn|Coelho
racing car|Rennwagen|Coche de carreras|Voiture de course|Auto da corsa|Raceauto|Carro de corrida
radio|Radio|Radio|Radio|Radio|Radio|Rádio
razor|Rasierer|Maquinilla|Rasoir|Rasoio|Scheermes|Lâmina de barbear
red book|Rotes Buch|Libro rojo|Livre rouge|Libro rosso|Rood boek|Livro vermelho
ribbon|Schleife|Lazo|Ruban|Fiocco|Strik|Laço
ring|Ring|Anillo|Bague|Anello|Ring|Anel
robot|Roboter|Robot|Robot|Robot|Robot|Robô
rock|Stein|Piedra|Caillou|Sasso|Steen|Pedra
rocket|Rakete|Cohete|Fusée|Razzo|Raket|Foguetão
roller skate|Rollschuh|Patín|Patin à roulettes|Pattino a rotelle|Rolschaats|Patim
rose|Rose|Rosa|Rose|Rosa|Roos|Rosa
rugby ball|Rugbyball|Balón de rugby|Ballon de rugby|Pallone da rugby|Rugbybal|Bola de râguebi
safety pin|Sicherheitsnadel|Imperdible|Épingle à nourrice|Spilla da balia|Veiligheidsspeld|Alfinete de ama
sailboat|Segelboot|Velero|Voilier|Barca a vela|Zeilboot|Veleiro
sandal|Sandale|Sandalia|Sandale|Sandalo|Sandaal|Sandália
sandwich|Sandwich|Sándwich|Sandwich|Panino|Boterham|Sanduíche
satellite dish|Satellitenschüssel|Antena parabólica|Antenne parabolique|Parabola|Schotelantenne|Antena parabólica
saw|Säge|Sierra|Scie|Sega|Zaag|Serrote
scarf|Schal|Bufanda|Écharpe|Sciarpa|Sjaal|Cachecol
scissors|Schere|Tijeras|Ciseaux|Forbici|Schaar|Tesoura
screwdriver|Schraubenzieher|Destornillador|Tournevis|Cacciavite|Schroevendraaier|Chave de fendas
scroll|Schriftrolle|Pergamino|Parchemin|Pergamena|Perkamentrol|Pergaminho
seedling|Keimling|Brote|Pousse|Germoglio|Kiemplantje|Rebento
sewing needle|Nähnadel|Aguja de coser|Aiguille à coudre|Ago da cucito|Naald|Agulha de costura
shell|Muschel|Concha|Coquillage|Conchiglia|Schelp|Concha
shield|Schild|Escudo|Bouclier|Scudo|Schild|Escudo
shopping bags|Einkaufstüten|Bolsas de la compra|Sacs de courses|Borse della spesa|Boodschappentassen|Sacos de compras
shorts|Shorts|Pantalón corto|Short|Pantaloncini|Korte broek|Calções
skateboard|Skateboard|Monopatín|Skateboard|Skateboard|Skateboard|Skate
skis|Skier|Esquís|Skis|Sci|Ski's|Esquis
sled|Schlitten|Trineo|Luge|Slittino|Slee|Trenó
snail|Schnecke|Caracol|Escargot|Lumaca|Slak|Caracol
snake|Schlange|Serpiente|Serpent|Serpente|Slang|Cobra
sneaker|Turnschuh|Zapatilla|Basket|Scarpa da ginnastica|Sneaker|Sapatilha
snowflake|Schneeflocke|Copo de nieve|Flocon de neige|Fiocco di neve|Sneeuwvlok|Floco de neve
snowman|Schneemann|Muñeco de nieve|Bonhomme de neige|Pupazzo di neve|Sneeuwpop|Boneco de neve
soap|Seife|Jabón|Savon|Sapone|Zeep|Sabonete
soccer ball|Fußball|Balón de fútbol|Ballon de foot|Pallone da calcio|Voetbal|Bola de futebol
sock|Socke|Calcetín|Chaussette|Calzino|Sok|Meia
spider|Spinne|Araña|Araignée|Ragno|Spin|Aranha
spiral notepad|Spiralblock|Bloc de espiral|Bloc à spirale|Blocco a spirale|Spiraalblok|Bloco de espiral
sponge|Schwamm|Esponja|Éponge|Spugna|Spons|Esponja
spoon|Löffel|Cuchara|Cuillère|Cucchiaio|Lepel|Colher
star|Stern|Estrella|Étoile|Stella|Ster|Estrela
stethoscope|Stethoskop|Estetoscopio|Stéthoscope|Stetoscopio|Stethoscoop|Estetoscópio
stopwatch|Stoppuhr|Cronómetro|Chronomètre|Cronometro|Stopwatch|Cronómetro
strawberry|Erdbeere|Fresa|Fraise|Fragola|Aardbei|Morango
studio microphone|Studiomikrofon|Micrófono de estudio|Micro de studio|Microfono da studio|Studiomicrofoon|Microfone de estúdio
sunflower|Sonnenblume|Girasol|Tournesol|Girasole|Zonnebloem|Girassol
sunglasses|Sonnenbrille|Gafas de sol|Lunettes de soleil|Occhiali da sole|Zonnebril|Óculos de sol
swimsuit|Badeanzug|Bañador|Maillot de bain|Costume da bagno|Badpak|Fato de banho
syringe|Spritze|Jeringuilla|Seringue|Siringa|Injectiespuit|Seringa
t-shirt|T-Shirt|Camiseta|T-shirt|Maglietta|T-shirt|T-shirt
teacup|Teetasse|Taza de té|Tasse à thé|Tazza da tè|Theekopje|Chávena de chá
teapot|Teekanne|Tetera|Théière|Teiera|Theepot|Bule
teddy bear|Teddybär|Osito de peluche|Ours en peluche|Orsacchiotto|Teddybeer|Ursinho de peluche
telephone|Telefon|Teléfono|Téléphone|Telefono|Telefoon|Telefone
telescope|Teleskop|Telescopio|Télescope|Telescopio|Telescoop|Telescópio
television|Fernseher|Televisor|Téléviseur|Televisore|Televisie|Televisão
tennis ball|Tennisball|Pelota de tenis|Balle de tennis|Pallina da tennis|Tennisbal|Bola de ténis
tent|Zelt|Tienda de campaña|Tente|Tenda|Tent|Tenda
test tube|Reagenzglas|Tubo de ensayo|Éprouvette|Provetta|Reageerbuis|Tubo de ensaio
thermometer|Thermometer|Termómetro|Thermomètre|Termometro|Thermometer|Termómetro
thong sandal|Flipflop|Chancla|Tong|Infradito|Teenslipper|Chinelo
ticket|Fahrkarte|Billete|Ticket|Biglietto|Kaartje|Bilhete
toilet paper|Toilettenpapier|Papel higiénico|Papier toilette|Carta igienica|Wc-papier|Papel higiénico
tomato|Tomate|Tomate|Tomate|Pomodoro|Tomaat|Tomate
toolbox|Werkzeugkasten|Caja de herramientas|Boîte à outils|Cassetta degli attrezzi|Gereedschapskist|Caixa de ferramentas
toothbrush|Zahnbürste|Cepillo de dientes|Brosse à dents|Spazzolino|Tandenborstel|Escova de dentes
toy car|Spielzeugauto|Coche de juguete|Petite voiture|Macchinina|Speelgoedauto|Carrinho de brincar
traffic light|Ampel|Semáforo|Feu tricolore|Semaforo|Verkeerslicht|Semáforo
trophy|Pokal|Trofeo|Trophée|Trofeo|Trofee|Troféu
tropical fish|Tropenfisch|Pez tropical|Poisson tropical|Pesce tropicale|Tropische vis|Peixe tropical
trumpet|Trompete|Trompeta|Trompette|Tromba|Trompet|Trompete
tulip|Tulpe|Tulipán|Tulipe|Tulipano|Tulp|Túlipa
turtle|Schildkröte|Tortuga|Tortue|Tartaruga|Schildpad|Tartaruga
umbrella|Regenschirm|Paraguas|Parapluie|Ombrello|Paraplu|Guarda-chuva
urn|Urne|Urna|Urne|Urna|Urn|Urna
video camera|Videokamera|Videocámara|Caméscope|Videocamera|Videocamera|Câmara de vídeo
videocassette|Videokassette|Cinta de vídeo|Cassette vidéo|Videocassetta|Videoband|Cassete de vídeo
violin|Geige|Violín|Violon|Violino|Viool|Violino
wastebasket|Papierkorb|Papelera|Corbeille|Cestino della carta|Prullenbak|Cesto de papéis
watch|Armbanduhr|Reloj de pulsera|Montre|Orologio da polso|Horloge|Relógio de pulso
watermelon|Wassermelone|Sandía|Pastèque|Anguria|Watermeloen|Melancia
wheel|Rad|Rueda|Roue|Ruota|Wiel|Roda
wind chime|Windspiel|Campanillas de viento|Carillon à vent|Scacciapensieri|Windgong|Espanta-espíritos
wine glass|Weinglas|Copa de vino|Verre à vin|Calice|Wijnglas|Copo de vinho
wood log|Holzscheit|Tronco|Bûche|Ceppo|Houtblok|Tronco
world map|Weltkarte|Mapamundi|Carte du monde|Mappa del mondo|Wereldkaart|Mapa-múndi
worm|Wurm|Gusano|Ver de terre|Verme|Worm|Minhoca
wrench|Schraubenschlüssel|Llave inglesa|Clé à molette|Chiave inglese|Moersleutel|Chave inglesa
yarn|Wollknäuel|Ovillo de lana|Pelote de laine|Gomitolo|Bol wol|Novelo de lã
yo-yo|Jo-Jo|Yoyó|Yo-yo|Yo-yo|Jojo|Ioiô
"""


def _english(name):
    special = {"cd": "CD", "dna": "DNA", "t-shirt": "T-shirt", "jack-o-lantern": "Jack-o'-lantern", "yo-yo": "Yo-yo"}
    return special.get(name, name[:1].upper() + name[1:])


NAMES = {}
for _line in _TABLE.strip().splitlines():
    _parts = _line.split("|")
    NAMES[_parts[0]] = [_english(_parts[0])] + _parts[1:]
    assert len(NAMES[_parts[0]]) == 7, _line
