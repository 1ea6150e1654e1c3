#!/usr/bin/env python3
"""Writes the hidden-object round's texts: resources/Localization/hidden_object/<LANG>.tsv.

    python3 tools/ho_texts.py        # from the repository root

The round's own texts are the table UI below. The item names live in
resources/Localization/hoitems, written by tools/gen_ho_texts.py."""
import os
import sys


ROOT = os.path.join(os.path.dirname(__file__), "..")
LANGS = ["EN", "DE", "ES", "FR", "IT", "NL", "PT"]

# key: EN, DE, ES, FR, IT, NL, PT
UI = {
    "level_complete": ["Level complete!", "Level geschafft!", "¡Nivel superado!", "Niveau terminé !", "Livello completato!", "Level voltooid!", "Nível concluído!"],
    "customer_served": ["Customers served", "Bediente Kunden", "Clientes atendidos", "Clients servis", "Clienti serviti", "Klanten geholpen", "Clientes atendidos"],
    "item_sold_txt": ["Items sold", "Verkaufte Dinge", "Objetos vendidos", "Objets vendus", "Oggetti venduti", "Spullen verkocht", "Itens vendidos"],
    "coin_earn": ["Coins earned", "Verdiente Münzen", "Monedas ganadas", "Pièces gagnées", "Monete guadagnate", "Verdiende munten", "Moedas ganhas"],
    "ho_results_tip": ["Spend your coins on the house and watch it come alive!", "Gib deine Münzen für das Haus aus und sieh zu, wie es aufblüht!", "¡Gasta tus monedas en la casa y mira cómo cobra vida!", "Dépense tes pièces pour la maison et regarde-la revivre !", "Spendi le monete per la casa e guardala tornare a vivere!", "Besteed je munten aan het huis en zie het opbloeien!", "Gasta as tuas moedas na casa e vê-a ganhar vida!"],
    "find_5_quillmoth_logos": ["Your stamp card is full: redeem your five stamps!", "Deine Stempelkarte ist voll: Löse deine fünf Stempel ein!", "Tu tarjeta de sellos está llena: ¡canjea tus cinco sellos!", "Ta carte de tampons est pleine : échange tes cinq tampons !", "La tua tessera timbri è piena: riscatta i tuoi cinque timbri!", "Je stempelkaart is vol: wissel je vijf stempels in!", "O teu cartão de selos está cheio: troca os teus cinco selos!"],
    "next_level": ["Next level", "Nächstes Level", "Siguiente nivel", "Niveau suivant", "Livello successivo", "Volgend level", "Próximo nível"],
    "mainmenu_btn": ["Main menu", "Hauptmenü", "Menú principal", "Menu principal", "Menu principale", "Hoofdmenu", "Menu principal"],
    "resume": ["Resume", "Weiter", "Continuar", "Reprendre", "Riprendi", "Verder", "Continuar"],
    "pause_title": ["Paused", "Pause", "Pausa", "Pause", "Pausa", "Pauze", "Pausa"],
    "pause_music": ["Music", "Musik", "Música", "Musique", "Musica", "Muziek", "Música"],
    "pause_sound": ["Sound", "Ton", "Sonido", "Son", "Suoni", "Geluid", "Som"],
    "pause_relax": ["Relaxed play", "Entspannt spielen", "Juego relajado", "Jeu détendu", "Gioco rilassato", "Ontspannen spelen", "Jogo relaxado"],
    "memorize_title": ["Remember these!", "Merk sie dir!", "¡Memorízalos!", "Mémorise-les !", "Memorizzali!", "Onthoud ze!", "Memoriza-os!"],
    "memorize_info": ["Remember these objects: X seconds left", "Merk dir diese Dinge: noch XX Sekunden", "Memoriza estos objetos: quedan XX segundos", "Mémorise ces objets : encore XX secondes", "Memorizza questi oggetti: mancano XX secondi", "Onthoud deze voorwerpen: nog XX seconden", "Memoriza estes objetos: faltam XX segundos"],
    "memorize_start": ["I'm ready!", "Ich bin bereit!", "¡Estoy listo!", "Je suis prêt !", "Sono pronto!", "Ik ben er klaar voor!", "Estou pronto!"],
    "memory_flash_start_info": ["Tap here to start!", "Tippe hier, um zu beginnen!", "¡Toca aquí para empezar!", "Touche ici pour commencer !", "Tocca qui per iniziare!", "Tik hier om te beginnen!", "Toca aqui para começar!"],
    "memoryflash_item_added": ["Something new appeared!", "Etwas Neues ist aufgetaucht!", "¡Ha aparecido algo nuevo!", "Quelque chose de nouveau est apparu !", "È apparso qualcosa di nuovo!", "Er is iets nieuws verschenen!", "Apareceu algo novo!"],
    "found_coin": ["Coin found!", "Münze gefunden!", "¡Moneda encontrada!", "Pièce trouvée !", "Moneta trovata!", "Munt gevonden!", "Moeda encontrada!"],
    "found_logo": ["Stamp found!", "Stempel gefunden!", "¡Sello encontrado!", "Tampon trouvé !", "Timbro trovato!", "Stempel gevonden!", "Selo encontrado!"],
    "found_cookies": ["Cookie found!", "Keks gefunden!", "¡Galleta encontrada!", "Biscuit trouvé !", "Biscotto trovato!", "Koekje gevonden!", "Bolacha encontrada!"],
    "found_snowflake": ["Snowflake found!", "Schneeflocke gefunden!", "¡Copo de nieve encontrado!", "Flocon trouvé !", "Fiocco di neve trovato!", "Sneeuwvlok gevonden!", "Floco de neve encontrado!"],
    "chain_txt": ["Chain bonus!", "Kettenbonus!", "¡Bonus en cadena!", "Bonus de chaîne !", "Bonus a catena!", "Kettingbonus!", "Bónus em cadeia!"],
    "tips_story10": ["Stuck? Try the", "Kommst du nicht weiter? Probier es mit:", "¿Atascado? Prueba con:", "Bloqué ? Essaie :", "Bloccato? Prova con:", "Zit je vast? Probeer:", "Encravado? Experimenta:"],
    "ho_penalty": ["Too many wrong taps!", "Zu oft daneben getippt!", "¡Demasiados toques fallidos!", "Trop de touches ratées !", "Troppi tocchi sbagliati!", "Te vaak mis getikt!", "Demasiados toques errados!"],
    "ho_scene_missing_title": ["Room not ready", "Raum nicht bereit", "Sala no disponible", "Pièce indisponible", "Stanza non pronta", "Kamer niet klaar", "Divisão indisponível"],
    "ho_scene_missing": ["This room could not be loaded. Please try another level later.", "Dieser Raum konnte nicht geladen werden. Bitte versuche später ein anderes Level.", "No se pudo cargar esta sala. Prueba otro nivel más tarde.", "Impossible de charger cette pièce. Réessaie un autre niveau plus tard.", "Impossibile caricare questa stanza. Riprova più tardi con un altro livello.", "Deze kamer kon niet geladen worden. Probeer later een ander level.", "Não foi possível carregar esta divisão. Tenta outro nível mais tarde."],
    "bonus_dialog": ["One customer at a time today: find each object as soon as it is asked for!", "Heute kommt ein Kunde nach dem anderen: Finde jedes Ding, sobald danach gefragt wird!", "Hoy, un cliente cada vez: ¡encuentra cada objeto en cuanto te lo pidan!", "Aujourd'hui, un client à la fois : trouve chaque objet dès qu'on te le demande !", "Oggi un cliente alla volta: trova ogni oggetto appena te lo chiedono!", "Vandaag één klant tegelijk: vind elk voorwerp zodra erom gevraagd wordt!", "Hoje, um cliente de cada vez: encontra cada objeto assim que to pedirem!"],
    "express_dialog": ["Express service! Every customer waits only a few seconds, so be quick!", "Expressdienst! Jeder Kunde wartet nur ein paar Sekunden, also beeil dich!", "¡Servicio exprés! Cada cliente espera solo unos segundos, ¡date prisa!", "Service express ! Chaque client n'attend que quelques secondes, fais vite !", "Servizio espresso! Ogni cliente aspetta solo pochi secondi, sii veloce!", "Expresservice! Elke klant wacht maar een paar seconden, dus wees snel!", "Serviço expresso! Cada cliente só espera uns segundos, sê rápido!"],
    "anagram_dialog": ["The customers scrambled their words! Unscramble each wish and find the object.", "Die Kunden haben ihre Wörter vertauscht! Entschlüssle jeden Wunsch und finde das Ding.", "¡Los clientes han desordenado sus palabras! Descifra cada deseo y encuentra el objeto.", "Les clients ont mélangé leurs mots ! Remets chaque souhait en ordre et trouve l'objet.", "I clienti hanno mescolato le parole! Riordina ogni desiderio e trova l'oggetto.", "De klanten hebben hun woorden door elkaar gehusseld! Ontcijfer elke wens en vind het voorwerp.", "Os clientes baralharam as palavras! Decifra cada desejo e encontra o objeto."],
}
for i in range(1, 9):
    UI["memory_dialog%d" % i] = [
        "I'll tell you what I need only once. Remember the list, then find it all!",
        "Ich sage dir nur einmal, was ich brauche. Merk dir die Liste und finde alles!",
        "Solo te diré una vez lo que necesito. ¡Memoriza la lista y encuéntralo todo!",
        "Je ne te dirai qu'une fois ce qu'il me faut. Retiens la liste, puis trouve tout !",
        "Ti dirò solo una volta cosa mi serve. Ricorda la lista e poi trova tutto!",
        "Ik zeg maar één keer wat ik nodig heb. Onthoud de lijst en vind alles!",
        "Só te digo uma vez o que preciso. Memoriza a lista e encontra tudo!",
    ] if i % 2 else [
        "Quick, look at my shopping list before it disappears!",
        "Schnell, schau dir meine Einkaufsliste an, bevor sie verschwindet!",
        "¡Rápido, mira mi lista de la compra antes de que desaparezca!",
        "Vite, regarde ma liste de courses avant qu'elle disparaisse !",
        "Presto, guarda la mia lista della spesa prima che sparisca!",
        "Snel, bekijk mijn boodschappenlijstje voordat het verdwijnt!",
        "Depressa, vê a minha lista de compras antes que desapareça!",
    ]
for i in range(1, 16):
    UI["hunt_dialog%d" % i] = [
        "I've lost lots of little things all over this room. Can you find every one?",
        "Ich habe in diesem Raum lauter kleine Dinge verloren. Findest du sie alle?",
        "He perdido muchas cositas por toda esta sala. ¿Puedes encontrarlas todas?",
        "J'ai perdu plein de petites choses dans cette pièce. Tu peux toutes les retrouver ?",
        "Ho perso tante piccole cose in questa stanza. Riesci a trovarle tutte?",
        "Ik ben overal in deze kamer kleine dingetjes kwijtgeraakt. Kun je ze allemaal vinden?",
        "Perdi muitas coisinhas por esta divisão. Consegues encontrá-las todas?",
    ]


def main():
    out_dir = os.path.join(ROOT, "resources", "Localization", "hidden_object")
    os.makedirs(out_dir, exist_ok=True)
    for li, lang in enumerate(LANGS):
        with open(os.path.join(out_dir, lang + ".tsv"), "w", encoding="utf-8") as out:
            out.write("# The hidden-object round: results, pause, memorise, intros, finds.\n")
            for key, texts in UI.items():
                out.write("%s\t%s\n" % (key, texts[li]))


if __name__ == "__main__":
    main()
