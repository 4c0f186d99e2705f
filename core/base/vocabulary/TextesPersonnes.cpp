#include "core/base/vocabulary/TextesPersonnes.h"

#include "core/base/Chaines.h"
#include "core/base/Formater.h"
#include "core/base/Utf16.h"

namespace qv {

namespace {

std::string Initiale(std::string_view ATexte) {
  const std::u32string L = EnUtf32(ATexte);
  if (L.empty()) return {};
  return EnMajuscules(EnUtf8(L.substr(0, 1))) + ".";
}

std::string PrenomDeRang(const std::vector<std::string>& APrenoms, size_t ARang) {
  return ARang < APrenoms.size() ? APrenoms[ARang] : std::string();
}

std::string TousLesPrenoms(const std::vector<std::string>& APrenoms) {
  std::string L;
  for (const std::string& P : APrenoms) {
    if (P.empty()) continue;
    if (!L.empty()) L += ' ';
    L += P;
  }
  return L;
}

// The mode without civility, and whether there was one.
TypeModeNomEtPrenom SansCivilite(TypeModeNomEtPrenom AMode, bool& AAvecCivilite) {
  AAvecCivilite = true;
  switch (AMode) {
    case MNP_Civ_Nom: return MNP_Nom;
    case MNP_Civ_Nom_PrenomNaissance: return MNP_Nom_PrenomNaissance;
    case MNP_Civ_Nom_Prenom: return MNP_Nom_Prenom;
    case MNP_Civ_Nom_IPrenomNaissance: return MNP_Nom_IPrenomNaissance;
    case MNP_Civ_Nom_IPrenom: return MNP_Nom_IPrenom;
    case MNP_Civ_IPrenomNaissance_Nom: return MNP_IPrenomNaissance_Nom;
    case MNP_Civ_IPrenom_Nom: return MNP_IPrenom_Nom;
    case MNP_Civ_PrenomNaissance_Nom: return MNP_PrenomNaissance_Nom;
    case MNP_Civ_Prenom_Nom: return MNP_Prenom_Nom;
    case MNP_Civ_Nom_Prenoms: return MNP_Nom_Prenoms;
    default: AAvecCivilite = false; return AMode;
  }
}

std::string NomSansCivilite(std::string_view ANom, const std::vector<std::string>& APrenoms, std::string_view APrenom,
                            TypeModeNomEtPrenom AMode) {
  const std::string LNaissance = PrenomDeRang(APrenoms, 0);
  const std::string LUsuel = APrenom.empty() ? LNaissance : std::string(APrenom);
  std::string LPartie;
  bool LPrenomDevant = false;
  switch (AMode) {
    case MNP_Nom: return std::string(ANom);
    case MNP_1er_Prenom: return PrenomDeRang(APrenoms, 0);
    case MNP_2eme_Prenom: return PrenomDeRang(APrenoms, 1);
    case MNP_3eme_Prenom: return PrenomDeRang(APrenoms, 2);
    case MNP_Prenom: return LUsuel;
    case MNP_Prenoms: return TousLesPrenoms(APrenoms);
    case MNP_IPrenomNaissance: return Initiale(LNaissance);
    case MNP_IPrenom: return Initiale(LUsuel);
    case MNP_Nom_PrenomNaissance: LPartie = LNaissance; break;
    case MNP_Nom_IPrenomNaissance: LPartie = Initiale(LNaissance); break;
    case MNP_IPrenomNaissance_Nom: LPartie = Initiale(LNaissance); LPrenomDevant = true; break;
    case MNP_PrenomNaissance_Nom: LPartie = LNaissance; LPrenomDevant = true; break;
    case MNP_Nom_Prenom: LPartie = LUsuel; break;
    case MNP_Nom_IPrenom: LPartie = Initiale(LUsuel); break;
    case MNP_IPrenom_Nom: LPartie = Initiale(LUsuel); LPrenomDevant = true; break;
    case MNP_Prenom_Nom: LPartie = LUsuel; LPrenomDevant = true; break;
    case MNP_Nom_Prenoms: LPartie = TousLesPrenoms(APrenoms); break;
    default: return {};
  }
  if (LPartie.empty()) return std::string(ANom);
  return LPrenomDevant ? LPartie + " " + std::string(ANom) : std::string(ANom) + " " + LPartie;
}

bool EstSeparateurMot(char32_t C) { return std::u32string_view(U" !\"'(),./:;<>?").find(C) != std::u32string_view::npos; }

// The label in the case of the occurrence it replaces.
std::string LibelleSelonCasse(std::string_view AOccurrence, const std::string& ALibelle) {
  if (AOccurrence == "TD") return ALibelle;
  if (AOccurrence == EnMajuscules(AOccurrence)) return EnMajuscules(ALibelle);
  if (AOccurrence == EnMinuscules(AOccurrence)) return EnMinuscules(ALibelle);
  const std::u32string L = EnUtf32(ALibelle);
  size_t LTete = 1;
  for (size_t I = 0; I < 2 && I < L.size(); ++I)
    if (L[I] == U'[') {
      LTete = I + 2;
      break;
    }
  LTete = std::min(LTete, L.size());
  return EnMajuscules(EnUtf8(L.substr(0, LTete))) + EnMinuscules(EnUtf8(L.substr(LTete)));
}

}  // namespace

std::string FormaterNomPrenomCivilite(std::string_view ANom, const std::vector<std::string>& APrenoms,
                                      std::string_view APrenom, std::string_view ACivilite, TypeModeNomEtPrenom AMode) {
  if (AMode == MNP_Civ) return {};
  bool LAvecCivilite = false;
  const TypeModeNomEtPrenom LMode = SansCivilite(AMode, LAvecCivilite);
  std::string LResultat = NomSansCivilite(ANom, APrenoms, APrenom, LMode);
  if (LAvecCivilite && !ACivilite.empty()) LResultat = std::string(ACivilite) + " " + LResultat;
  return Rogner(LResultat);
}

std::string SymboleMonnaie(TypeDevise ADevise) {
  static constexpr std::string_view KSymboles[] = {"€", "$", "£", "euros", "CHF", "XPF", "rupee", "R$"};
  const auto I = static_cast<size_t>(ADevise);
  return I < std::size(KSymboles) ? std::string(KSymboles[I]) : std::string();
}

std::string SymboleMonnaieSingulier(TypeDevise ADevise) {
  return ADevise == DCH_EuroEnLettres ? std::string("euro") : SymboleMonnaie(ADevise);
}

std::string FormaterMontant(double AMontant, TypeDevise ADevise, bool AEspacesLarges) {
  const bool LSingulier = AMontant > 0 && AMontant < 1;
  return Formater("%.2n", {AMontant}) + (AEspacesLarges ? "   " : " ") +
         (LSingulier ? SymboleMonnaieSingulier(ADevise) : SymboleMonnaie(ADevise));
}

std::string TypeNomEtAdresseEMail::RemplacerCaracteresIndesirables(std::string_view ANom) {
  std::string L(ANom);
  for (char& C : L)
    if (C == '"' || C == '<' || C == '>' || static_cast<unsigned char>(C) < 0x20 || C == 0x7F) C = '_';
  return L;
}

TypeNomEtAdresseEMail TypeNomEtAdresseEMail::Create(std::string_view ANom, std::string_view AAdresse) {
  return {RemplacerCaracteresIndesirables(ANom), std::string(AAdresse)};
}

std::string TypeNomEtAdresseEMail::EnTexte() const {
  if (Nom.empty()) return Adresse;
  return "\"" + Nom + "\" <" + Adresse + ">";
}

TypeNomEtAdresseEMail TypeNomEtAdresseEMail::DepuisTexte(std::string_view ATexte) {
  const size_t LOuvrant = ATexte.empty() ? std::string_view::npos : ATexte.rfind('<', ATexte.size() - 1);
  if (!ATexte.ends_with('>') || LOuvrant == std::string_view::npos) return {std::string(), std::string(ATexte)};
  std::string LNom = Rogner(ATexte.substr(0, LOuvrant));
  if (LNom.size() >= 2 && LNom.front() == '"' && LNom.back() == '"') LNom = LNom.substr(1, LNom.size() - 2);
  return Create(LNom, ATexte.substr(LOuvrant + 1, ATexte.size() - LOuvrant - 2));
}

std::vector<std::string> EnTextes(const TypeNomsEtAdressesEMail& ANomsEtAdresses) {
  std::vector<std::string> L;
  for (const TypeNomEtAdresseEMail& A : ANomsEtAdresses) L.push_back(A.EnTexte());
  return L;
}

std::vector<std::string> EnTextes(const TypeDestinatairesEMail& ADestinataires) {
  std::vector<std::string> L;
  for (const TypeNomsEtAdressesEMail& LGenre : ADestinataires)
    for (std::string& T : EnTextes(LGenre)) L.push_back(std::move(T));
  return L;
}

void RemplacerTerme(std::string_view ATerme, std::string_view ARemplacement, bool AEntreCrochetsSeulement,
                    std::string& ATexte) {
  if (ATerme.empty()) return;
  const std::u32string LTexte = EnUtf32(ATexte);
  const std::u32string LTexteMaj = EnUtf32(EnMajuscules(ATexte));
  const std::u32string LTermeMaj = EnUtf32(EnMajuscules(ATerme));
  // Upper-casing keeps one code point per code point, so positions match the text's.
  if (LTexteMaj.size() != LTexte.size() || LTexteMaj.find(LTermeMaj) == std::u32string::npos) return;
  std::string LLibelle;
  if (EnMajuscules(ATexte) == EnMajuscules(Rogner(ATerme)))
    LLibelle = ARemplacement;
  else if (AEntreCrochetsSeulement)
    LLibelle = "[" + std::string(ARemplacement) + "]";
  else
    LLibelle = std::string(ATerme) + " [" + std::string(ARemplacement) + "]";

  std::u32string LResultat;
  size_t LDebut = 0;
  for (size_t P = LTexteMaj.find(LTermeMaj); P != std::u32string::npos; P = LTexteMaj.find(LTermeMaj, P)) {
    const size_t LFin = P + LTermeMaj.size();
    const bool LMotEntier = (P == 0 || EstSeparateurMot(LTexte[P - 1])) && (LFin == LTexte.size() || EstSeparateurMot(LTexte[LFin]));
    if (LMotEntier) {
      LResultat += LTexte.substr(LDebut, P - LDebut);
      LResultat += EnUtf32(LibelleSelonCasse(EnUtf8(LTexte.substr(P, LTermeMaj.size())), LLibelle));
      LDebut = LFin;
    }
    P = LFin;
  }
  LResultat += LTexte.substr(LDebut);
  ATexte = EnUtf8(LResultat);
}

void SupprimerMarqueurs(std::string& ATexte) {
  static constexpr std::string_view KMarqueur = "$R§";
  for (size_t P = ATexte.find(KMarqueur); P != std::string::npos; P = ATexte.find(KMarqueur, P)) ATexte.erase(P, KMarqueur.size());
}

std::string LibelleSexe(TypeSexe ASexe) {
  switch (ASexe) {
    case TS_Masculin: return "Masculin";
    case TS_Feminin: return "Féminin";
    default: return "Neutre";
  }
}

std::string InitialeSexe(TypeSexe ASexe) {
  return EnMajuscules(EnUtf8(EnUtf32(LibelleSexe(ASexe)).substr(0, 1)));
}

std::string CotisationEnChaine(TypeCotisation AValeur) {
  return AValeur == TC_Oui ? "Oui" : AValeur == TC_Non ? "Non" : "";
}

std::string EspacePointWebEnChaine(TypeEspacePointWeb AValeur) { return AValeur == AccesEspaceWeb ? "Oui" : "Non"; }

std::string_view CleChampDescriptionCourrier(uint8_t ACode) {
  static constexpr std::string_view KCles[] = {"",      "Denomination", "Adresse", "Ville", "CP",   "Province",  "Pays",
                                               "Email", "Nom",          "Classe",  "Poid",  "Hash", "Libelle", "NomFichier"};
  return ACode < std::size(KCles) ? KCles[ACode] : std::string_view();
}

}  // namespace qv
