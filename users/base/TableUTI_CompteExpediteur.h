// The mail identities with which the server sends e-mail for administrative users: the
// sender accounts (an enciphered address, unique, and a display name) and, per user of a
// data server allowed to use one, the sender information (reply-to address and options).
// The planning bases have a sender-accounts table of their own over the same record: the
// users base's table classes carry the suffix UTI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/base/vocabulary/Administration.h"
#include "core/crypto/ChaineChiffree.h"
#include "core/crypto/IdentifiantsChiffres.h"
#include "core/serialisation/Enregistrement.h"
#include "model/records/XiClientServeur.h"

namespace qv {

class TXiServeurDonnees;
class TXiUtilisateur;
class TXiUtilisateurServeurDonnees;

// Also the record of the planning bases' sender accounts.
struct TypeCompteExpediteur {
  uint32_t Ident = 0;
  TypeLoginChiffre Nom;
  TypeChaineChiffree Adresse;
  TypeChaineChiffree CleRecuperation;
  bool EstPartage = false;
};
QV_ENREGISTREMENT(TypeCompteExpediteur, Ident, Nom, Adresse, CleRecuperation, EstPartage)

struct TypeInformationsExpediteur {
  uint32_t Ident = 0;
  uint32_t NumeroUtilisateur = 0;
  TypeChaineChiffree AdresseReponse;
  uint32_t NumeroCompteExpediteur = 0;
  bool TousEnCopieCachee = false;
  bool EnvoyerSurLeServeur = false;
  bool Utilise = false;
  bool AUneQuestionSecrete = false;
  uint32_t NumeroServeurDonnees = 0;
  TypeGenreUtilisateur GenreUtilisateur = GU_BaseUti;
};
QV_ENREGISTREMENT(TypeInformationsExpediteur, Ident, NumeroUtilisateur, AdresseReponse, NumeroCompteExpediteur,
                  TousEnCopieCachee, EnvoyerSurLeServeur, Utilise, AUneQuestionSecrete, NumeroServeurDonnees,
                  GenreUtilisateur)

extern template class TXiClientServeur<TypeCompteExpediteur>;
extern template class TXiClientServeur<TypeInformationsExpediteur>;

class TXiCompteExpediteurUTI_Base : public TXiClientServeur<TypeCompteExpediteur> {
  QV_CLASSE(TXiCompteExpediteurUTI_Base, TXiClientServeur_)
  TXiCompteExpediteurUTI_Base();

protected:
  TIndexComparaison<TypeCompteExpediteur>* FIndexAdresse;
};

class TXiCompteExpediteurUTI : public TXiCompteExpediteurUTI_Base {
  QV_CLASSE(TXiCompteExpediteurUTI, TXiCompteExpediteurUTI_Base)
  TXiCompteExpediteurUTI() = default;
  // The address enciphered with this table's cipher; 0 when no account has it.
  uint32_t NumeroParAdresse(const TypeChaineChiffree& AAdresse) const;
};

class TXiInformationsExpediteur_Base : public TXiClientServeur<TypeInformationsExpediteur> {
  QV_CLASSE(TXiInformationsExpediteur_Base, TXiClientServeur_)
  TXiInformationsExpediteur_Base(TXiCompteExpediteurUTI* ACompteExpediteur, TXiServeurDonnees* AServeursDonnees,
                                 TXiUtilisateur* AUtilisateurs, TXiUtilisateurServeurDonnees* AUtilisateursServeurDonnees);
  void DeclarerReferencements() override;

protected:
  TXiCompteExpediteurUTI* FComptes;
  TXiServeurDonnees* FServeursDonnees;
  TXiUtilisateur* FUtilisateurs;
  TXiUtilisateurServeurDonnees* FUtilisateursServeurDonnees;
  TIndexComparaison<TypeInformationsExpediteur>* FIndexCompteUtilisateurServeur;
  TIndexComparaison<TypeInformationsExpediteur>* FIndexCompteUtilisateur;
  TIndexComparaison<TypeInformationsExpediteur>* FIndexUtilisateur;
  TIndexComparaison<TypeInformationsExpediteur>* FIndexServeurDonnees;
};

class TXiInformationsExpediteur : public TXiInformationsExpediteur_Base {
  QV_CLASSE(TXiInformationsExpediteur, TXiInformationsExpediteur_Base)
  using TXiInformationsExpediteur_Base::TXiInformationsExpediteur_Base;
  // Both sending options are on for a new article.
  void InitialiserArticle(TypeInformationsExpediteur& ARecord) const override;

  uint32_t NumeroInformation(uint32_t ANumeroCompte, uint32_t ANumeroUtilisateur, TypeGenreUtilisateur AGenre,
                             uint32_t ANumeroServeurDonnees) const;
  std::vector<uint32_t> InformationsDuCompte(uint32_t ANumeroCompte) const;
  std::vector<uint32_t> InformationsDeUtilisateur(uint32_t ANumeroUtilisateur, TypeGenreUtilisateur AGenre) const;
  // The address in clear: enciphered with the accounts' cipher to find its account.
  std::vector<uint32_t> InformationsParAdresse(const std::string& AAdresse, uint32_t ANumeroUtilisateur,
                                               TypeGenreUtilisateur AGenre) const;
  uint32_t NumeroInformationParAdresse(const std::string& AAdresse, uint32_t ANumeroUtilisateur,
                                       TypeGenreUtilisateur AGenre, uint32_t ANumeroServeurDonnees) const;
  // The account of the first information found; 0 when none.
  uint32_t CompteParAdresse(const std::string& AAdresse, uint32_t ANumeroUtilisateur, TypeGenreUtilisateur AGenre) const;
  uint32_t CompteParAdresseEtServeur(const std::string& AAdresse, uint32_t ANumeroUtilisateur,
                                     TypeGenreUtilisateur AGenre, uint32_t ANumeroServeurDonnees) const;

private:
  uint32_t CompteDeAdresse(const std::string& AAdresse) const;
  uint32_t CompteDeInformation(uint32_t ANumero) const;
};

}  // namespace qv
