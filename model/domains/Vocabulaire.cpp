// Vocabulary enumerations and display helpers.
#include "model/domains/Vocabulaire.h"

#include <unicode/uchar.h>

#include <vector>

#include "core/base/Chaines.h"

namespace qv {

namespace {
struct TypeInfoGenre {
  const char* Identifiant;
  const char* Libelle;
};
constexpr TypeInfoGenre KGenres[] = {
    {"GF_Matieres", "Matières"},
    {"GF_Professeurs", "Enseignants"},
    {"GF_Classes", "Promotions"},
    {"GF_Groupes", "Regroupements"},
    {"GF_Eleves", "Étudiants"},
    {"GF_Salles", "Salles"},
    {"GF_Cursus", "Cursus"},
    {"GF_Modules", "Modules"},
    {"GF_Cours", "Cours"},
    {"GF_Entreprises", "Entreprises"},
    {"GF_Contacts", "Contacts"},
    {"GF_PeriodesNotation", "Périodes de notation"},
    {"GF_PanneauLumineux", "Panneaux lumineux"},
    {"GF_CalendriersNotation", "Calendriers de notation"},
    {"GF_Calendriers", "Calendriers"},
    {"GF_TypologiesCours", "Types de cours"},
    {"GF_Appariteurs", "Appariteurs"},
    {"GF_Stage", "Stage"},
    {"GF_Alternance", "Alternance"},
    {"GF_Utilisateurs", "Utilisateurs"},
    {"GF_GroupeUtilisateurs", "Profils d'utilisation"},
};
constexpr int KNbGenres = static_cast<int>(std::size(KGenres));
}  // namespace

std::string GenreFamilleEnLibelle(TypeGenreFamilles AGenre) { return AGenre < KNbGenres ? KGenres[AGenre].Libelle : ""; }
std::string GenreFamilleEnTexte(TypeGenreFamilles AGenre) { return AGenre < KNbGenres ? KGenres[AGenre].Identifiant : ""; }

bool EssayerTexteEnGenreFamille(std::string_view ATexte, TypeGenreFamilles& AGenre) {
  for (int I = 0; I < KNbGenres; ++I)
    if (ATexte == KGenres[I].Identifiant) {
      AGenre = static_cast<TypeGenreFamilles>(I);
      return true;
    }
  AGenre = GF_Matieres;
  return false;
}

TypeGenreFamilles TexteEnGenreFamille(std::string_view ATexte) {
  TypeGenreFamilles LGenre;
  EssayerTexteEnGenreFamille(ATexte, LGenre);
  return LGenre;
}

std::string GenresFamillesEnTexte(const TypeGenresFamilles& AGenres) {
  std::string LTexte;
  for (int I = 0; I < KNbGenres; ++I) {
    if (!AGenres.Contient(static_cast<TypeGenreFamilles>(I))) continue;
    if (!LTexte.empty()) LTexte += ", ";
    LTexte += KGenres[I].Identifiant;
  }
  return LTexte;
}

TypeGenresFamilles GenresFamillesHorsCours() {
  TypeGenresFamilles LGenres;
  for (int I = GF_Matieres; I <= GF_TypologiesCours; ++I)
    if (I != GF_Cours) LGenres.Inclure(static_cast<TypeGenreFamilles>(I));
  return LGenres;
}

TypeGenreFamilleBU GenreFamilleEnGenreFamilleBU(TypeGenreFamilles AGenre) {
  return AGenre == GF_GroupeUtilisateurs ? GFBU_GroupeUtilisateurs : GFBU_Utilisateur;
}

TypeGenresFamillesBU GenresFamillesEnGenresFamillesBU(const TypeGenresFamilles& AGenres) {
  TypeGenresFamillesBU LGenres;
  if (AGenres.Contient(GF_Utilisateurs)) LGenres.Inclure(GFBU_Utilisateur);
  if (AGenres.Contient(GF_GroupeUtilisateurs)) LGenres.Inclure(GFBU_GroupeUtilisateurs);
  return LGenres;
}

TypeGenreFamilles GenreFamilleDepuisAvant2022(TypeGenreFamillesAvant2022_0_0 AGenre) {
  if (AGenre >= 1 && AGenre <= 16) return static_cast<TypeGenreFamilles>(AGenre);
  if (AGenre == GF_UtilisateursAvant2022_0_0) return GF_Utilisateurs;
  if (AGenre == GF_GroupeUtilisateursAvant2022_0_0) return GF_GroupeUtilisateurs;
  return GF_Matieres;
}

TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Professeur: return ProfesseurEx;
    case Groupe: return GroupeEx;
    case Classe: return ClasseEx;
    case TD:
    case Option: return PartieEx;
    case Salle: return SalleEx;
  }
  return InvalideEx;
}

std::string GenreRessourceEnTexte(TypeGenreRessource AGenre) {
  static constexpr const char* KTextes[] = {"Professeur", "Groupe", "Classe", "TD", "Option", "Salle"};
  return AGenre <= Salle ? KTextes[AGenre] : "";
}

TypeGenreFamilles GenreRessourceEnGenreFamille(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case Groupe: return GF_Groupes;
    case Classe:
    case TD:
    case Option: return GF_Classes;
    case Salle: return GF_Salles;
    default: return GF_Professeurs;
  }
}

namespace {
constexpr std::pair<const char*, const char*> KMentions[] = {
    {"", ""}, {"A", "Très Bien"}, {"B", "Bien"}, {"C", "Assez Bien"}, {"D", "Passable"}, {"E", "Passable"}, {"FX", "Insuffisant"}, {"F", "Insuffisant"},
};
}  // namespace

std::string MentionEnLibelle(TypeMention AMention) { return AMention <= MentionF ? KMentions[AMention].second : ""; }
std::string MentionEnLettre(TypeMention AMention) { return AMention <= MentionF ? KMentions[AMention].first : ""; }
TypeMention MentionSuperieure(TypeMention AMention) {
  return AMention > MentionA && AMention <= MentionF ? static_cast<TypeMention>(AMention - 1) : AMention;
}
TypeMention MentionInferieure(TypeMention AMention) {
  return AMention >= MentionA && AMention < MentionF ? static_cast<TypeMention>(AMention + 1) : AMention;
}

std::string ModeAttributionEvolutionEnTexte(TypeModeAttributionEvolution AMode) {
  switch (AMode) {
    case MAE_ASaisir: return "à saisir";
    case MAE_MoyenneEtudiant: return "par rapport à la moyenne de l'étudiant";
    case MAE_MoyennePromotion: return "par rapport à son écart avec la promotion";
  }
  return {};
}

TypeNote ToleranceEvolutionBornee(TypeNote ATolerance) {
  if (!(ATolerance > 0)) return 0;
  return ATolerance >= 50 ? 50 : ATolerance;
}

void MaximumPaireOctetEntier(TypePaireOctetEntier& R, const TypePaireOctetEntier& S) {
  if (S.Octet > R.Octet) R = S;
  else if (S.Octet == R.Octet && S.Entier > R.Entier) R.Entier = S.Entier;
}

std::string InitialesPrenom(std::string_view APrenom) {
  const std::string LRogne = Rogner(APrenom);
  std::string_view T = LRogne;
  while (!T.empty() && T.front() == '-') T.remove_prefix(1);
  T = T.substr(0, T.find(' '));
  std::string LInitiales;
  while (!T.empty()) {
    const size_t LTiret = T.find('-');
    const std::string_view LPartie = T.substr(0, LTiret);
    T = LTiret == std::string_view::npos ? std::string_view() : T.substr(LTiret + 1);
    if (LPartie.empty()) continue;
    const std::u32string LLettres = EnUtf32(LPartie);
    if (!LInitiales.empty()) LInitiales += '-';
    LInitiales += EnUtf8(std::u32string(1, static_cast<char32_t>(u_toupper(static_cast<UChar32>(LLettres[0]))))) + ".";
  }
  return LInitiales;
}

namespace {
void Remplacer(std::string& T, std::string_view ADe, std::string_view AVers) {
  for (size_t P = T.find(ADe); P != std::string::npos; P = T.find(ADe, P + AVers.size())) T.replace(P, ADe.size(), AVers);
}

std::vector<std::string_view> Lignes(std::string_view T) {
  std::vector<std::string_view> L;
  while (!T.empty()) {
    const size_t P = T.find_first_of("\r\n");
    L.push_back(T.substr(0, P));
    if (P == std::string_view::npos) break;
    T.remove_prefix(P + ((T[P] == '\r' && P + 1 < T.size() && T[P + 1] == '\n') ? 2 : 1));
  }
  return L;
}
}  // namespace

std::string TexteMemoPourAffichage(std::string_view AMemo, int AMode, int ANumeroLigne, std::string_view ASeparateur, bool& ACoupe) {
  ACoupe = false;
  std::string T(AMemo);
  switch (AMode) {
    case 1:
      for (std::string_view LFin : {"\n\r", "\r\n", "\n", "\r"}) Remplacer(T, LFin, ASeparateur);
      return T;
    case 2: {
      const size_t P = T.find_first_of("\r\n");
      if (P == std::string::npos) return T;
      ACoupe = true;
      return T.substr(0, P);
    }
    case 3: {
      const std::vector<std::string_view> L = Lignes(AMemo);
      return ANumeroLigne >= 0 && ANumeroLigne < static_cast<int>(L.size()) ? std::string(L[ANumeroLigne]) : T;
    }
    default:
      return T;
  }
}

}  // namespace qv
