#include "comm/tcp/EnvoiHost.h"

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

#include "core/base/Guid.h"
#include "core/serialisation/DocumentXml.h"

namespace qv {

namespace {

// The names the message gives the application kinds, by ordinal.
constexpr std::array<std::string_view, 17> KNomsGenresApplication = {
    "GAV_Monoposte",         "GAV_Client",        "GAV_ServeurDonnees",       "GAV_Relais",
    "GAV_ServeurHttp",       "GAV_Controleur",    "GAV_ServiceWeb",           "GAV_AdminServeurDonnees",
    "GAV_AdminRelais",       "GAV_AdminServeurHttp", "GAV_AdminControleur",   "GAV_AdminServiceWeb",
    "GAV_Tarvinel",          "GAV_Indefini",      "GAV_Surveillant",          "GAV_AdminClientEchangeData",
    "GAV_ClientEchangeData"};
constexpr std::array<std::string_view, 3> KCodesOptions = {"MAJ", "SAV", "RCNX"};

template <class E>
std::string NomValeur(E AValeur) {
  return boost::describe::enum_to_string(AValeur, "");
}

// A name that is no value of its enumeration reads as ANeutre.
template <class E>
E ValeurDeNom(const std::string& ANom, E ANeutre) {
  E L = ANeutre;
  return boost::describe::enum_from_string(ANom.c_str(), L) ? L : ANeutre;
}

std::string NomGenreApplication(TypeGenreApplicationVexor AGenre) {
  const auto I = static_cast<size_t>(AGenre);
  return I < KNomsGenresApplication.size() ? std::string(KNomsGenresApplication[I]) : std::string();
}

// The message's names first; the names this program gives the kinds are understood too.
TypeGenreApplicationVexor GenreApplicationDeNom(const std::string& ANom) {
  for (size_t I = 0; I < KNomsGenresApplication.size(); ++I)
    if (KNomsGenresApplication[I] == ANom) return static_cast<TypeGenreApplicationVexor>(I);
  return ValeurDeNom(ANom, GAV_Indefini);
}

TypeGenreProcess GenreProcessDe(TypeGenreApplicationVexor AGenre) {
  switch (AGenre) {
    case GAV_Client: return GP_Client;
    case DIZ_ServeurDonnees: return GP_Serveur;
    case DIZ_Relais: return GP_Relais;
    case DIZ_ServeurHttp: return GP_ServeurHttp;
    case DIZ_Controleur: return GP_Controleur;
    case DIZ_ServiceWeb: return GP_ServiceWeb;
    case DIZ_AdminServeurDonnees:
    case DIZ_AdminRelais:
    case DIZ_AdminServeurHttp:
    case DIZ_AdminControleur:
    case DIZ_AdminServiceWeb:
    case DIZ_AdminClientEchangeData: return GP_AdminClientControleur;
    case GAV_ClientEchangeData: return GP_ClientEchangeData;
    default: return GP_Inconnu;
  }
}

TypeGenreApplicationVexor GenreApplicationDeProcess(TypeGenreProcess AProcess) {
  switch (AProcess) {
    case GP_Controleur: return DIZ_Controleur;
    case GP_Serveur: return DIZ_ServeurDonnees;
    case GP_Client: return GAV_Client;
    case GP_ServeurHttp: return DIZ_ServeurHttp;
    case GP_Relais: return DIZ_Relais;
    case GP_ServiceWeb: return DIZ_ServiceWeb;
    case GP_AdminClientControleur: return DIZ_AdminControleur;
    case GP_ClientEchangeData: return GAV_ClientEchangeData;
    default: return GAV_Indefini;
  }
}

std::optional<TElementXml> Enfant(const TElementXml& ARacine, const std::string& ANom) {
  for (const TElementXml& E : ARacine.Elements())
    if (E.Nom() == ANom) return E;
  return std::nullopt;
}

void Ajouter(TElementXml& ARacine, const std::string& ANom, const std::string& ATexte) {
  ARacine.AjouterElement(ANom).SetTexte(ATexte);
}

const char* Booleen(bool A) { return A ? "true" : "false"; }

template <class T>
std::optional<T> Nombre(const std::string& ATexte) {
  T L{};
  const auto [LFin, LErreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), L);
  if (LErreur != std::errc() || LFin != ATexte.data() + ATexte.size()) return std::nullopt;
  return L;
}

// Element absent: ADefaut; present but unreadable: AIlisible.
template <class T>
T LireNombre(const TElementXml& ARacine, const std::string& ANom, T ADefaut, T AIlisible) {
  const auto E = Enfant(ARacine, ANom);
  if (!E) return ADefaut;
  return Nombre<T>(E->Texte()).value_or(AIlisible);
}

bool LireBooleen(const TElementXml& ARacine, const std::string& ANom, bool ADefaut) {
  const auto E = Enfant(ARacine, ANom);
  return E ? E->Texte() == "true" : ADefaut;
}

bool LireTexte(const TElementXml& ARacine, const std::string& ANom, std::string& AValeur) {
  const auto E = Enfant(ARacine, ANom);
  if (E) AValeur = E->Texte();
  return E.has_value();
}

}  // namespace

void TEnvoiHost::EcrireNoeud(TElementXml& ARacine) const {
  Ajouter(ARacine, "GenreProduit", NomValeur(FGenreProduit));
  Ajouter(ARacine, "GenreApplication", NomGenreApplication(FGenreApplication));
  Ajouter(ARacine, "GenreProcess", NomValeur(GenreProcessDe(FGenreApplication)));
  for (uint32_t N : FVersion.Numeros) Ajouter(ARacine, "NumeroVersion", std::to_string(N));
  Ajouter(ARacine, "StrVersion", FStrVersion);
  Ajouter(ARacine, "PaysDistribution", NomValeur(FPaysDeDistribution));
  Ajouter(ARacine, "VersionFormatPaquet", std::to_string(FVersionFormatPaquet));
  Ajouter(ARacine, "VersionWindows", FVersionWindows);
}

bool TEnvoiHost::LireNoeud(const TElementXml& ARacine) {
  bool LComplet = true;
  if (const auto E = Enfant(ARacine, "GenreProduit"))
    FGenreProduit = ValeurDeNom(E->Texte(), PVX_NONASSIGNE);
  else
    LComplet = false;
  if (const auto E = Enfant(ARacine, "GenreApplication"))
    FGenreApplication = GenreApplicationDeNom(E->Texte());
  else if (const auto P = Enfant(ARacine, "GenreProcess"))
    FGenreApplication = GenreApplicationDeProcess(ValeurDeNom(P->Texte(), GP_Inconnu));
  else
    LComplet = false;
  FVersion.Numeros.clear();
  for (const TElementXml& E : ARacine.Elements()) {
    if (E.Nom() != "NumeroVersion") continue;
    const std::string LTexte = E.Texte();
    if (LTexte.empty()) continue;  // an element without text has no text node
    const auto N = Nombre<uint32_t>(LTexte);
    LComplet = LComplet && N.has_value();
    FVersion.Numeros.push_back(N.value_or(0));
  }
  LireTexte(ARacine, "StrVersion", FStrVersion);
  if (const auto E = Enfant(ARacine, "PaysDistribution")) FPaysDeDistribution = ValeurDeNom(E->Texte(), FRANCE);
  FVersionFormatPaquet = static_cast<uint8_t>(LireNombre<int32_t>(ARacine, "VersionFormatPaquet", 1, 1));
  if (!LireTexte(ARacine, "VersionWindows", FVersionWindows)) FVersionWindows.clear();
  return LComplet;
}

std::vector<uint8_t> TEnvoiHost::EnOctets() const {
  TDocumentXml LDocument("Root");
  TElementXml LRacine = LDocument.Racine();
  EcrireNoeud(LRacine);
  const std::string L = LDocument.EnTexte();
  return {L.begin(), L.end()};
}

bool TEnvoiHost::DepuisOctets(const std::vector<uint8_t>& AOctets) {
  TDocumentXml LDocument("Root");
  if (LDocument.Lire(std::string_view(reinterpret_cast<const char*>(AOctets.data()), AOctets.size()))) return false;
  return LireNoeud(LDocument.Racine());
}

namespace {

// Both messages begin with an XML declaration.
bool CommenceCommeXml(const std::vector<uint8_t>& AOctets) { return AOctets.size() > 2 && AOctets[0] == '<' && AOctets[1] == '?'; }

}  // namespace

void TEnvoiHostServeur::EcrireNoeud(TElementXml& ARacine) const {
  TEnvoiHost::EcrireNoeud(ARacine);
  Ajouter(ARacine, "NomFichier", FNomFichier);
  Ajouter(ARacine, "Host", FHost);
  Ajouter(ARacine, "PortTcp", std::to_string(FPortTCP));
  Ajouter(ARacine, "IdentServeurDonnees", std::to_string(FIdentServeurDonnees));
  Ajouter(ARacine, "NomPlanning", FNomPlanning);
  Ajouter(ARacine, "IdentifiantBase", FIdentifiantBase);
  Ajouter(ARacine, "EstUneBaseClient", Booleen(FEstUneBaseClient));
  for (const std::string& U : FUrlsEspaces) Ajouter(ARacine, "UrlEspace", U);
}

bool TEnvoiHostServeur::LireNoeud(const TElementXml& ARacine) {
  bool LComplet = TEnvoiHost::LireNoeud(ARacine);
  LComplet &= LireTexte(ARacine, "NomFichier", FNomFichier);
  LComplet &= LireTexte(ARacine, "Host", FHost);
  LComplet &= Enfant(ARacine, "PortTcp").has_value();
  FPortTCP = static_cast<uint16_t>(LireNombre<int32_t>(ARacine, "PortTcp", FPortTCP, 0));
  LComplet &= Enfant(ARacine, "IdentServeurDonnees").has_value();
  FIdentServeurDonnees = LireNombre<uint32_t>(ARacine, "IdentServeurDonnees", FIdentServeurDonnees, 0);
  if (!LireTexte(ARacine, "NomPlanning", FNomPlanning) || FNomPlanning.empty()) FNomPlanning = "???";
  LComplet &= LireTexte(ARacine, "IdentifiantBase", FIdentifiantBase);
  FEstUneBaseClient = LireBooleen(ARacine, "EstUneBaseClient", false);
  FUrlsEspaces.clear();
  for (const TElementXml& E : ARacine.Elements())
    if (E.Nom() == "UrlEspace") FUrlsEspaces.push_back(E.Texte());
  return LComplet;
}

void TEnvoiHostServeur::Serialiser(TypeVersionHostServeur AVersion, std::vector<uint8_t>& ABuffer) const {
  ABuffer.clear();
  if (AVersion == VHS_HostServeur) ABuffer = EnOctets();
}

bool TEnvoiHostServeur::Deserialiser(const std::vector<uint8_t>& ABuffer) {
  if (!CommenceCommeXml(ABuffer)) return false;
  FVersionDeserialisation = VHS_HostServeur;
  return DepuisOctets(ABuffer);
}

TypeVersionHostServeur TEnvoiHostServeur::GetVersionDepuisClient(TypeVersionHostClient AVersionClient) {
  switch (AVersionClient) {
    case VHC_HostClient0: return VHS_HostServeurAncien;
    case VHC_HostClientAvant2012:
    case VHC_HostClientAvant2013: return VHS_HostServeur2;
    default: return VHS_HostServeur;
  }
}

void TEnvoiHostClient::EcrireNoeud(TElementXml& ARacine) const {
  TEnvoiHost::EcrireNoeud(ARacine);
  Ajouter(ARacine, "Host", FHost);
  Ajouter(ARacine, "IdPoste", FIdPoste);
  std::string LOptions = ";";
  for (size_t I = 0; I < KCodesOptions.size(); ++I)
    if (FOptions.Contient(static_cast<TypeOptionLancement>(I))) (LOptions += KCodesOptions[I]) += ';';
  Ajouter(ARacine, "Options", LOptions);
  Ajouter(ARacine, "IdSession", FIdSession);
  Ajouter(ARacine, "TailleBufferReception", std::to_string(FTailleBufferReception));
  Ajouter(ARacine, "TailleBufferEmission", std::to_string(FTailleBufferEmission));
  Ajouter(ARacine, "AdresseDistant", FAdresseServeurDistant);
  Ajouter(ARacine, "PortDistant", std::to_string(FPortServeurDistant));
  Ajouter(ARacine, "ConnexionInterne", Booleen(FConnexionInterne));
  Ajouter(ARacine, "ProcessId", std::to_string(FProcessId));
}

bool TEnvoiHostClient::LireNoeud(const TElementXml& ARacine) {
  bool LComplet = TEnvoiHost::LireNoeud(ARacine);
  LComplet &= LireTexte(ARacine, "Host", FHost);
  if (!LireTexte(ARacine, "IdPoste", FIdPoste)) FIdPoste.clear();
  FOptions = {};
  if (const auto E = Enfant(ARacine, "Options")) {
    const std::string LTexte = E->Texte();
    for (size_t I = 0; I < KCodesOptions.size(); ++I)
      if (LTexte.find(";" + std::string(KCodesOptions[I]) + ";") != std::string::npos)
        FOptions.Inclure(static_cast<TypeOptionLancement>(I));
  }
  if (!LireTexte(ARacine, "IdSession", FIdSession)) FIdSession = TGUID::Nouveau().EnChaine();
  FTailleBufferReception = LireNombre<int32_t>(ARacine, "TailleBufferReception", 65536, 0);
  FTailleBufferEmission = LireNombre<int32_t>(ARacine, "TailleBufferEmission", 65536, 0);
  if (!LireTexte(ARacine, "AdresseDistant", FAdresseServeurDistant)) FAdresseServeurDistant.clear();
  FPortServeurDistant = static_cast<uint16_t>(LireNombre<uint32_t>(ARacine, "PortDistant", 0, 0));
  FConnexionInterne = LireBooleen(ARacine, "ConnexionInterne", true);
  FProcessId = LireNombre<uint32_t>(ARacine, "ProcessId", 0, 0);
  return LComplet;
}

void TEnvoiHostClient::Serialiser(TypeVersionHostClient AVersion, std::vector<uint8_t>& ABuffer) const {
  ABuffer.clear();
  if (AVersion == VHC_HostClient) ABuffer = EnOctets();
}

bool TEnvoiHostClient::Deserialiser(const std::vector<uint8_t>& ABuffer) {
  if (!CommenceCommeXml(ABuffer)) return false;
  FVersionDeserialisation = VHC_HostClient;
  return DepuisOctets(ABuffer);
}

}  // namespace qv
