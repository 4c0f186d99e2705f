// The layout of a base file: the head (signature, head version, writer, base version,
// 48-byte base header, stored key and vector), then the "PARAM" section, one "DATA" section
// per block of data and any number of "CMD" sections appended by commits. Each section
// carries an Int32 size written as 0 first and filled in afterwards; readers check that a
// section ends exactly where it says and bound every size by the bytes left in the file.
// What goes inside the sections is supplied by the base through IContenuFichierBase.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/ProduitVexorSystemes.h"
#include "core/base/Version.h"
#include "core/crypto/ChiffreurBase.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Resultat.h"
#include "model/basefiles/DonneeFichierBase.h"

namespace qv {

// The stored names of some blocks changed with the versions: the name a block is known
// by now, given the name stored in a file of version AVersion.
using TraducteurNomDonnee = std::string (*)(const std::string& ANom, const TypeVersion& AVersion);

// Files of version 7 (below 8.0.0) stored two tables under their former names.
std::string TraduireNomDonneeVersion7(const std::string& ANom, const TypeVersion& AVersion);

// One kind of base file: its signature word, the product it belongs to and its strings.
struct TypeFormatFichierBase {
  uint16_t Signature = 0;
  TypeProduitVexorSystemes ProduitFormat = PVX_NONASSIGNE;
  // Strings in the system's single-byte code page instead of UTF-8 (older planning bases).
  bool TextesAnsi = false;
  // The 48-byte base header follows the writer's version.
  bool GestionEnteteZurUriz = true;
  // Nil: names are kept.
  TraducteurNomDonnee TraduireNom = nullptr;
  // The base being read must accept the product of the head (the users base).
  bool ControleProduit = false;
};

inline constexpr TypeFormatFichierBase KFormatBaseQv{0x0848, PVX_QV, false, true};
inline constexpr TypeFormatFichierBase KFormatBaseQvAnsi{0x0D0E, PVX_QV, true, true, &TraduireNomDonneeVersion7};
inline constexpr TypeFormatFichierBase KFormatBaseUtilisateurs{0x0155, PVX_BASEUTILISATEUR, false, true, nullptr, true};

// The 48-byte base header, stored raw.
struct TypeEnteteZurUriz {
  static constexpr size_t KTaille = 48;
  static constexpr size_t KLongueurIdentifiant = 38;

  int32_t NombreZudDonnees = 0;
  uint32_t Flags = 0;
  // Single-byte characters (the system's code page), at most 38.
  std::string IdentifiantBase;

  std::array<uint8_t, KTaille> EnOctets() const;
  static TypeEnteteZurUriz DepuisOctets(const uint8_t* AOctets);
};

// Everything the head of a base file says.
struct TypeEnteteFichierBase {
  uint16_t Signature = 0;
  uint8_t VersionEnteteMajeure = 1;
  uint8_t VersionEnteteMineure = 5;
  TypeProduitVexorSystemes ProduitEcrivain = PVX_NONASSIGNE;
  TypeGenreApplicationVexor TypeLogicielEcrivain = GAV_Indefini;
  TypePaysDistribution PaysDistribution = FRANCE;
  TypeVersion VersionBase;
  TypeEnteteZurUriz EnteteZurUriz;
  TypeInfosChiffrementBase InfosChiffrement;
};

// What a base writes into its head, as it stands now.
struct TypeEnteteAEcrire {
  TypeVersion VersionProduit;
  TypeProduitVexorSystemes Produit = PVX_NONASSIGNE;
  TypeGenreApplicationVexor GenreApplication = GAV_Indefini;
  TypePaysDistribution Pays = FRANCE;
  int32_t NombreZudDonnees = 0;
  uint32_t Flags = 0;
  std::string IdentifiantBase;  // UTF-8
  TypeInfosChiffrementBase InfosChiffrement;
  // A copy for a client: no identifier, and the client as the writer.
  bool EcritureCopie = false;
};

struct TypeEnteteZudDonnee {
  std::string NomDonnee;
  std::string NomDeLaClasse;
};

// The contents of the sections, supplied by the base being read or written.
struct IContenuFichierBase {
  virtual ~IContenuFichierBase() = default;
  virtual void EcrireParametres(IFormatter& AFormateur) = 0;
  // Reads the parameters content of ATaille bytes; the head has been given to the base.
  virtual void LireParametres(IFormatter& AFormateur, int64_t ATaille) = 0;
  // The block of that name, nil when the base no longer knows it.
  virtual TDonneeFichierBase* ChercherDonnee(const std::string& ANom) = 0;
  // Reads one command of ATaille bytes and plays it.
  virtual void LireCommande(IFormatter& AFormateur, int64_t ATaille) = 0;
};

// The version of the writing program must look like one: 4 numbers, below 2100.10.40.
bool VersionPlausible(const TypeVersion& AVersion);

// Section sizes. ReserverTaille writes the 0 and answers where; EcrireTaille fills it with
// the bytes written since and returns to the end ("Taille écrite non valide" when the
// stream is not where the size was left).
int64_t ReserverTaille(IFormatter& AFormateur);
void EcrireTaille(IFormatter& AFormateur, int64_t APositionTaille);

// Reads and writes the layout over one formatter. Raises EExceptionLectureStream with the
// file's own texts when the bytes are not a base file.
class TFormatFichierBase {
public:
  TFormatFichierBase(const TypeFormatFichierBase& AFormat, IFormatter& AFormateur, std::string ANomFichier);

  const TypeFormatFichierBase& Format() const { return FFormat; }
  const TypeEnteteFichierBase& Entete() const { return FEntete; }
  int32_t NombreDonneesLues() const { return FNombreDonneesLues; }

  // Head (version 1.5) and parameters; the size is filled in even when the parameters raise.
  void EcrireEnteteEtParametres(const TypeEnteteAEcrire& AEntete, IContenuFichierBase& AContenu);
  // The head alone, in its current form (1.5), from what a head says.
  void EcrireEntete(const TypeEnteteFichierBase& AEntete);
  // Its two parts: the file head (signature to version), then, when the format carries it,
  // the base header with the stored key and vector.
  void EcrireEnteteFichier(const TypeEnteteFichierBase& AEntete);
  void EcrireEnteteZurUriz(const TypeEnteteFichierBase& AEntete);
  // A block's own serialisation failure comes back as the result; others pass.
  TRef<IResultat> EcrireDonnee(TDonneeFichierBase& ADonnee);
  // At the end of the stream; any failure becomes EExceptionEcritureCommande.
  void EcrireCommande(const std::function<void(IFormatter&)>& AContenu);

  // The head alone, from the position (normally 0): any head version 1.0 to 1.5.
  const TypeEnteteFichierBase& LireEntete();
  void LireParametres(IContenuFichierBase& AContenu);
  // True, past the tag, when a data section follows; otherwise checks the count of
  // sections read against the header.
  bool DonneeSuivante();
  // A block no longer known is skipped whole and named in the result; ALue receives the
  // block read, nil when skipped.
  TRef<IResultat> LireDonnee(IContenuFichierBase& AContenu, TDonneeFichierBase** ALue = nullptr);
  bool CommandeSuivante();
  // After the tag of a command section: whether its size and all its bytes are there.
  bool CommandeEntiere();
  void LireCommande(IContenuFichierBase& AContenu);

  // The version and cipher information of the head, the position left unchanged: 1, or -1
  // when the head cannot be read.
  int32_t LireVersionEtInfosChiffrement(TypeVersion& AVersion, TypeProduitVexorSystemes& AProduit,
                                        TypeInfosChiffrementBase& AInfos);

private:
  void EcrireTexte(const std::string& ATexte);
  std::string LireTexte();
  // Consumes the tag when the next string is it.
  bool TesterTag(const char* ATag);
  int64_t LireTaille(const std::string& AMessageErreur);
  void VerifierFin(int64_t AFin, const std::string& AMessageErreur);
  void LireProduitEtVersionAncien();
  void LireEnteteBrut();
  TypeVersion LireVersion();

  TypeFormatFichierBase FFormat;
  IFormatter& FFormateur;
  std::string FNomFichier;
  TypeEnteteFichierBase FEntete;
  int32_t FNombreDonneesLues = 0;
};

}  // namespace qv
