#include "core/base/OptionsLibrairies.h"

#include <map>

namespace qv {

namespace {

const std::map<std::string_view, DeclOption>& Descriptions() {
  static const std::map<std::string_view, DeclOption> LDescriptions = {
      {"debug", {"active le mode de debug (accès aux menus + infos détaillées)"}},
      {"trace.actif", {"activation des traces"}},
      {"trace.tracerblocs", {"tracer la vie des info-cours/blocs de ce cours (grilles v2)"}},
      {"xi.debugxi", {"debug des xi"}},
      {"xi.decalagenumeros", {"décalage numéros articles des xi (désactivez pour cacher les bugs)"}},
      {"xi.verifximodifie", {"vérification de non validation"}},
      {"xi.verifindexes", {"vérification des indexes"}},
      {"xi.IgnoreCheckCurrent", {"ignore interdiction usage article \"courant\""}},
      {"xi.autoriseZeroDansMasqueRecherche", {"autorise toujours la valeur zéro dans les champs de recherche"}},
      {"xi.SeuilSuppressionMultiple", {"seuil pour TListe_Transactionnelle.RemoveEnsemble pour suppression 1 à 1 ou en lots"}},
      {"assertions.OptionAssertThreadPrincipal", {"Point d'arrêt automatique sur assertion fausse (thread principal)"}},
      {"assertions.OptionAssertAutreThread", {"Point d'arrêt automatique sur assertion fausse (autre thread)"}},
      {"zururiz.affichageTrace", {"Affichage du compte rendu de la lecture et écriture"}},
      {"zururiz.verificationpostlecture", {"Déclenche une vérification postlecture"}},
      {"zururiz.boitechecktransactionclient", {"Boite si création transaction pas en simulation côté client"}},
      {"zururiz.NouvelleBaseCommeExemple", {"Nouvelle base considérée comme base exemple"}},
      {"zururiz.VerifierDechiffrementALaLecture", {"Vérifier déchiffrement des chaines chiffrées lors de la lecture"}},
      {"database.coutVerificateurs", {"Tracer la durée des vérificateurs les plus coûteux"}},
      {"resultatbase.tracer", {"Tracer chaque déclenchement d'un résultat de base"}},
      {"resultatbase.tracerpileappel", {"Tracer aussi la pile d'appels"}},
      {"resultatbase.profondeurpileappels", {"Profondeur pile d'appels (-1 pour tracer la pile complète)"}},
      {"serveurhttp.ActiverKeepAlive", {"Activer le keep-alive"}},
      {"reseau.TaillePaquetsFlux", {"Taille des \"paquets\" lors de l'envoi de flux (en Ko)"}},
      {"reseau.TraceChargementBase", {"Trace des temps de transfert de flux"}},
      {"reseau.TraceFormatEchangeServeur", {"Niveau de trace du format des échanges du composant TVxServeur"}},
      {"reseau.TraceFormatEchangeClient", {"Niveau de trace du format des échanges du composant TVxClient"}},
      {"reseau.TailleMaxMessageFlux", {"Taille maximale d'un message reçu sur un canal de communication en mode flux (octets)"}},
      {"Interlocuteur.DelaiAttenteMax",
       {"Attente maximale par un TTimeoutInterlocuteur (milli-secondes). 0 pour une attente infinie"}},
      {"GestionTransfertFlux.CalculEmpreinteFluxComplet", {"Calcule une empreinte du flux complet côté serveur"}},
      {"GestionTransfertFlux.OptimisationCacheActivee", {"Active l'optimisation du cache pour certaines tables"}},
      {"GestionTransfertFlux.TraceCalculFluxMinimal", {"Activation trace de la fabrication du flux minimum"}},
      {"GestionTransfertFlux.TaillePaquetMax",
       {"Taille maximale d'un paquet demandé ou envoyé par un client lors d'un transfert de flux (octets)"}},
      {"GuiVexor.DelaiEditabiliteDoubleClicMultilignes", {"Pour que l'édition de cellule fonctionne avec élément multilignes"}},
      {"ServiceWeb.ValiderRequetes", {"Les requêtes du service web sont validées par rapport au schéma"}},
      {"ServiceWeb.ValiderReponses", {"Les réponses du service web sont validées par rapport au schéma"}},
      {"ComparaisonsParIcu",
       {"Passe par la dll ICU pour les comparaisons de chaînes (valeur prise en compte au démarrage uniquement)"}},
      {"AffichagesToujoursVisibles", {"Force la visibilité des affichages"}},
      {"EspionStructureVexor", {"Active l'espion structure VEXOR"}},
      {"TempsRalentissementArretServiceWindows", {"Ralentir temps arrêt du service Windows"}},
      {"DureeValiditeTokenSAV", {"Durée de validité d'un token SAV (en minutes)"}},
      {"BoutonTableAffListesSelec", {"Afficher le bouton TableAff permettant de visualiser le contenu des listes Selec"}},
      {"GestionThemesVCL.themeactif", {"activer le thème"}},
      {"GestionThemesVCL.chargementdepuisfichier", {"charger depuis un fichier"}},
      {"GestionThemesVCL.fichier", {"fichier theme à charger"}},
      {"GestionThemesVCL.ModeSombre", {"Thème sombre"}},
      {"SuggestionSaisieFormatRNVP.Afficher",
       {"Suggérer la saisie au format RNVP La Poste pour pays de distribution FRANCE"}},
      {"AutoriserParseurListeAutomatique", {"Autoriser parseurAutomatique dans les listes"}},
      {"ForcerParseurListeAutomatique", {"Forcer parseurAutomatique dans les listes"}},
  };
  return LDescriptions;
}

}  // namespace

const DeclNomOptions& NomOptionsLibrairies() {
  static const DeclNomOptions LNom{{"Options Librairies"}};
  return LNom;
}

const DeclOption* DescriptionOptionLibrairie(std::string_view AChemin) {
  const auto& LDescriptions = Descriptions();
  const auto LTrouve = LDescriptions.find(AChemin);
  return LTrouve == LDescriptions.end() ? nullptr : &LTrouve->second;
}

const TypeOptionsLibrairies& OptionsLibrairiesParDefaut() {
  static const TypeOptionsLibrairies LDefaut{};
  return LDefaut;
}

TypeOptionsLibrairies GOptionsLibrairies = OptionsLibrairiesParDefaut();

}  // namespace qv
