#include "core/crypto/ChaineChiffree.h"

#include <cstring>

#include "core/base/Encodage.h"
#include "core/crypto/ComparaisonTextes.h"
#include "core/crypto/Telephone.h"

namespace qv {

namespace {

constexpr size_t KTaillePrefixe = 4;
// A field is a short text; anything longer in a file is damage, not data.
constexpr uint32_t KTailleMaxValeur = 1u << 24;

bool GVerifierDechiffrementALaLecture = false;

const TRef<IChiffreur>& ChiffreurAssigne(const TRef<IChiffreur>& AChiffreur) {
  if (!AChiffreur) throw Exception("Chiffreur non assigné");
  return AChiffreur;
}

}  // namespace

TypeChaineChiffree TypeChaineChiffree::CreateValChiffree(const TypeOctets& AValeurChiffre) {
  TypeChaineChiffree LChaine;
  if (!AValeurChiffre.empty()) LChaine.FValeurChiffree = std::make_shared<const TypeOctets>(AValeurChiffre);
  return LChaine;
}

TypeChaineChiffree TypeChaineChiffree::Create(std::string_view AValeur, const TRef<IChiffreur>& AChiffreur) {
  return Chiffrer(Rogner(AValeur), AChiffreur);
}

TypeChaineChiffree TypeChaineChiffree::Chiffrer(std::string_view ATexte, const TRef<IChiffreur>& AChiffreur) {
  if (ATexte.empty()) return {};
  TypeOctets LClair(KTaillePrefixe);
  GenererOctetsAleatoires(LClair.data(), KTaillePrefixe);
  LClair.insert(LClair.end(), ATexte.begin(), ATexte.end());
  TypeChaineChiffree LChaine;
  LChaine.FValeurChiffree = std::make_shared<const TypeOctets>(ChiffreurAssigne(AChiffreur)->Chiffrer(LClair));
  return LChaine;
}

const TypeOctets& TypeChaineChiffree::ValeurChiffree() const {
  static const TypeOctets KVide;
  return FValeurChiffree ? *FValeurChiffree : KVide;
}

std::string TypeChaineChiffree::Valeur(const TRef<IChiffreur>& AChiffreur) const {
  if (IsEmpty()) return {};
  const TypeOctets LClair = ChiffreurAssigne(AChiffreur)->Dechiffrer(ValeurChiffree());
  // A clear form shorter than its prefix was not written by us.
  if (LClair.size() < KTaillePrefixe) throw EExceptionChiffrement(0);
  // Damaged text costs its damaged characters only: a reply that carries the field stays readable.
  return Utf8AvecRemplacement(
      std::string_view(reinterpret_cast<const char*>(LClair.data()) + KTaillePrefixe, LClair.size() - KTaillePrefixe));
}

void TypeChaineChiffree::ModifierChiffrement(const TRef<IChiffreur>& AAncienChiffreur,
                                             const TRef<IChiffreur>& ANouveauChiffreur) {
  *this = Chiffrer(Valeur(AAncienChiffreur), ANouveauChiffreur);
}

int32_t TypeChaineChiffree::ComparerAvecOptions(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                                const TRef<IChiffreur>& AChiffreur, uint16_t AOptions) {
  if (AGauche.FValeurChiffree == ADroite.FValeurChiffree) return 0;
  return ComparerTextes(AGauche.Valeur(AChiffreur), ADroite.Valeur(AChiffreur), AOptions);
}

int32_t TypeChaineChiffree::ComparerExactement(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                               const TRef<IChiffreur>& AChiffreur) {
  return ComparerAvecOptions(AGauche, ADroite, AChiffreur, 0);
}

int32_t TypeChaineChiffree::Comparer(const TypeChaineChiffree& AGauche, const TypeChaineChiffree& ADroite,
                                     const TRef<IChiffreur>& AChiffreur) {
  return ComparerAvecOptions(AGauche, ADroite, AChiffreur, coIgnoreCase);
}

bool TypeChaineChiffree::MemeValeurExacteQue(const TypeChaineChiffree& AChaineChiffree,
                                             const TRef<IChiffreur>& AChiffreur) const {
  return ComparerExactement(*this, AChaineChiffree, AChiffreur) == 0;
}

bool TypeChaineChiffree::MemeValeurQue(const TypeChaineChiffree& AChaineChiffree,
                                       const TRef<IChiffreur>& AChiffreur) const {
  return Comparer(*this, AChaineChiffree, AChiffreur) == 0;
}

bool TypeChaineChiffree::MemeValeurQue(std::string_view AChaineEnClair, const TRef<IChiffreur>& AChiffreur) const {
  return ComparerTextes(Valeur(AChiffreur), Rogner(AChaineEnClair), coIgnoreCase) == 0;
}

TInfoType TDescripteurType<TypeChaineChiffree>::Decrire() {
  TInfoType L;
  L.Genre = tkRecord;
  L.Nom = "TypeChaineChiffree";
  return L;
}

bool VerifierDechiffrementALaLecture() { return GVerifierDechiffrementALaLecture; }
void DefinirVerifierDechiffrementALaLecture(bool AValeur) { GVerifierDechiffrementALaLecture = AValeur; }

TypeChaineChiffree TypeZudChaineChiffree::EnChaineChiffree(const TRef<IChiffreurBase>& AChiffreurBase) const {
  TypeChaineChiffree LChaine = TypeChaineChiffree::CreateValChiffree(FValeurChiffree);
  if (AChiffreurBase->GetChangementCle())
    LChaine.ModifierChiffrement(AChiffreurBase->GetChiffreur(KGenreChiffreurLecture),
                                AChiffreurBase->GetChiffreur(KGenreChiffreurEcriture));
  if (VerifierDechiffrementALaLecture()) LChaine.Valeur(AChiffreurBase->GetChiffreur(KGenreChiffreurEcriture));
  return LChaine;
}

void TypeZudChaineChiffree::DepuisChaineChiffree(const TypeChaineChiffree& AChaineChiffree) {
  FValeurChiffree = AChaineChiffree.ValeurChiffree();
}

void TypeZudChaineChiffree::Ecrire(IFormatter& AFormateur) const { AFormateur.EcrireBytes(FValeurChiffree); }

TypeZudChaineChiffree TypeZudChaineChiffree::Lire(IFormatter& AFormateur) {
  TypeZudChaineChiffree LValeur;
  LValeur.FValeurChiffree = AFormateur.LireBytes();
  if (LValeur.FValeurChiffree.size() > KTailleMaxValeur) throw EReadError("Lecture au-delà de la fin des données");
  return LValeur;
}

std::string TypeZudTelephoneChiffre::ToString(const TRef<IChiffreurBase>& AChiffreurBase) const {
  const TRef<IChiffreur> LChiffreur = AChiffreurBase->GetChiffreur(KGenreChiffreurEcriture);
  const std::string LIndicatif = Indicatif.EnChaineChiffree(AChiffreurBase).Valeur(LChiffreur);
  const std::string LNumero = Numero.EnChaineChiffree(AChiffreurBase).Valeur(LChiffreur);
  return TypeTelephone::Create(LIndicatif, LNumero).ToITUE164("");
}

void TypeZudTelephoneChiffre::Ecrire(IFormatter& AFormateur) const {
  Indicatif.Ecrire(AFormateur);
  Numero.Ecrire(AFormateur);
}

TypeZudTelephoneChiffre TypeZudTelephoneChiffre::Lire(IFormatter& AFormateur) {
  TypeZudTelephoneChiffre LTelephone;
  LTelephone.Indicatif = TypeZudChaineChiffree::Lire(AFormateur);
  LTelephone.Numero = TypeZudChaineChiffree::Lire(AFormateur);
  return LTelephone;
}

int32_t TComparateurChaineChiffree_::Comparer(const void* A, const void* B) {
  return TypeChaineChiffree::Comparer(*static_cast<const TypeChaineChiffree*>(A),
                                      *static_cast<const TypeChaineChiffree*>(B), GetChiffreur());
}

}  // namespace qv
